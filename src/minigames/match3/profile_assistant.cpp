/*
 * Stores the player's record as XML beside its checksum and decides when a shown page may also
 * save online. The connection events only move `isConnecting` and the status text;
 * TryToSaveProfile reads that flag after the device's copy is written, so a refused online save
 * loses nothing locally.
 */
#include "minigames/match3/profile_assistant.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/store/store.hpp"
#include "minigames/match3/core/urandom.hpp"
#include "minigames/match3/network_clock.hpp"
#include "platform/device.hpp"

namespace match3 {

namespace Store = engine::Store;

namespace UserUtils {
namespace {

std::string SumKey() { return std::string(kUserKey) + "@"; }

}  // namespace

User NewProfile() {
  User user;
  user.hardwareID = platform::DeviceUniqueIdentifier();
  return user;
}

void WriteProfileOnDevice(const User* user) {
  if (!user) return;
  const std::string record = user->ToXml();
  Store::SetString(kUserKey, record);
  Store::SetString(SumKey(), fmt::format("{}", CheckSum(record)));
  Store::Flush();  // a prize or a win is kept at once, whatever happens next
}

User ReadProfileFromDevice() {
  const std::string record = Store::GetString(kUserKey);
  const std::string sum = Store::GetString(SumKey());
  // The record is parsed only when it is there and its checksum, compared as text, matches;
  // otherwise a blank user is taken, which the next line gives this device's identifier.
  User user = !record.empty() && sum == fmt::format("{}", CheckSum(record)) ? User::FromXml(record) : User{};
  if (user.hardwareID.empty()) user.hardwareID = platform::DeviceUniqueIdentifier();
  return user;
}

void RemoveProfileFromDevice() {
  Store::Delete(kUserKey);
  Store::Delete(SumKey());
}

}  // namespace UserUtils

void ProfileAssistant::OnEnable() {
  onConnectionStarted.Add(this, &ProfileAssistant::OnConnecting);
  onDisconnectionStarted.Add(this, &ProfileAssistant::OnConnecting);
  onConnectionFinished.Add(this, &ProfileAssistant::OnConnected);
  onConnectionCanceled.Add(this, &ProfileAssistant::OnConnected);
  onDisconnectionFinished.Add(this, &ProfileAssistant::OnConnected);
  onConnectionFailed.Add(this, &ProfileAssistant::OnFailed);
  onConnectionStatusChanged.Add(this, &ProfileAssistant::OnStatus);
}

void ProfileAssistant::OnDisable() {
  // The events are static and outlive this component, so each subscription made in OnEnable is
  // dropped here. The two that carry a string have another type and cannot join the loop.
  const engine::Handle<engine::Object> self(this);
  for (engine::Event<>* event : {&onConnectionStarted, &onConnectionFinished, &onConnectionCanceled,
                                 &onDisconnectionStarted, &onDisconnectionFinished})
    event->RemoveAll(self);
  onConnectionFailed.RemoveAll(self);
  onConnectionStatusChanged.RemoveAll(self);
}

void ProfileAssistant::OnFailed(const std::string& error) {
  isConnecting = false;
  engine::Log::Info("The profile's connection failed: {}", error);
}

bool ProfileAssistant::TryToSaveProfile(User& user, std::span<const std::string> pageTags) {
  // The device's copy is the one that counts; it never waits for a connection.
  UserUtils::WriteProfileOnDevice(&user);
  if (isConnecting || std::ranges::find(pageTags, kSaveTag) == pageTags.end()) return false;
  // The three-second limit is asked last, so a page turned down for its tag, a connection or an
  // unknown time never touches it.
  if (!NetworkClock::IsKnown() || !saveAccess.GetAccess()) return false;
  return Online::Save(user);
}

namespace Online {

bool Save(User& user) {
  if (!NetworkClock::now) return false;
  user.lastSave = *NetworkClock::now;
  // Written again even right after TryToSaveProfile did so, because that earlier copy lacks the
  // new `lastSave`.
  UserUtils::WriteProfileOnDevice(&user);
  return true;
}

}  // namespace Online
}  // namespace match3
