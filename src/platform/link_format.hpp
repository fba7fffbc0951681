#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What a link carries: the address that the receiving game is given, and a preview of it.
struct DynamicLinkComponents {
  std::string target;  // "https://host/?query"
  std::string domainUriPrefix;
  std::string androidPackage, iosBundle, iosStoreId;
  std::string title, description, imageUrl;
};

// "slimetoy://gift/?link=<target>&st=<title>...", with everything in it.
std::string LongLink(const DynamicLinkComponents& link);

// "slimetoy://gift/host/?query". There is no server to keep the rest, so the target is all it holds.
std::string ShortLink(const DynamicLinkComponents& link);

// The target address of a link of either form; nothing for a text that is not one of our links.
std::optional<std::string> TargetOfLink(std::string_view link);

}  // namespace platform
