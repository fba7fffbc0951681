#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Code that makes the resources under some path prefixes.
template <class Resource>
class Providers {
 public:
  using Provider = std::function<std::shared_ptr<Resource>(std::string_view path)>;

  void Register(std::string prefix, Provider provider) { byPrefix_[std::move(prefix)] = std::move(provider); }

  std::shared_ptr<Resource> Provide(std::string_view path) const {
    for (const auto& [prefix, provider] : byPrefix_) {
      if (!path.starts_with(prefix)) continue;
      if (auto resource = provider(path)) return resource;
    }
    return nullptr;
  }

 private:
  // In falling order, so that the longer of two matching prefixes comes first.
  std::map<std::string, Provider, std::greater<>> byPrefix_;
};

}  // namespace engine
