/*
 * Answers every Start with success, whatever the environment, and does so through Later instead of
 * inside the call.
 */
#include "platform/game_services.hpp"

namespace platform {
namespace {

class LocalGameServices : public GameServices {
 public:
  void Start(const std::string&, Callback<bool> done) override {
    Later([done] { done(true); });
  }
};

}  // namespace

std::unique_ptr<GameServices> GameServices::MakeLocal() { return std::make_unique<LocalGameServices>(); }

}  // namespace platform
