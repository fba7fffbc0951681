// The player's record on the device and its copy kept with the server. The device's copy is written every time a
// page is shown, and by whatever else changes the record; a page tagged "SAVE" also saves it online, at most once
// every 3 s, once the network's time is known and while no connection is being made or broken. This build has no
// server to connect to: nothing raises the connection's events but a connection's integration, and the online save
// stamps the record with the network's time on the device.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "minigames/match3/core/delayed_access.hpp"
#include "minigames/match3/engine/profile.hpp"

namespace match3 {

// The record under "currentUser", its checksum under "currentUser@".
namespace UserUtils {

inline constexpr std::string_view kUserKey = "currentUser";

// A new player's record on this device.
User NewProfile();
// Stores the record and its checksum, and saves the store at once. No record, nothing.
void WriteProfileOnDevice(const User* user);
// A new player's record when there is none or its checksum does not match. One kept before records named their
// device is this device's.
User ReadProfileFromDevice();
void RemoveProfileFromDevice();

}  // namespace UserUtils

class ProfileAssistant : public engine::Single<ProfileAssistant> {
 public:
  static constexpr float kOnlineSaveSeconds = 3;
  static constexpr std::string_view kSaveTag = "SAVE";

  // Between a connection's start and its end, or a disconnection's: the online copy waits.
  bool isConnecting = false;
  std::string connectionStatus;
  static inline DelayedAccess saveAccess{kOnlineSaveSeconds};

  static inline engine::Event<> onConnectionStarted, onConnectionFinished, onConnectionCanceled, onDisconnectionStarted,
      onDisconnectionFinished;
  static inline engine::Event<const std::string&> onConnectionFailed, onConnectionStatusChanged;

  void OnEnable() override;
  void OnDisable() override;

  // A page was shown: the device's copy is written whatever the connection does, and a page tagged "SAVE" saves
  // online too when it may. Whether it did.
  bool TryToSaveProfile(User& user, std::span<const std::string> pageTags);

 private:
  void OnConnecting() { isConnecting = true; }
  void OnConnected() { isConnecting = false; }
  void OnFailed(const std::string& error);
  void OnStatus(const std::string& status) { connectionStatus = status; }
};

namespace Online {

// Stamps the record with the network's time and writes it to the device. False, and nothing written, while the
// network's time is not known.
bool Save(User& user);

}  // namespace Online
}  // namespace match3
