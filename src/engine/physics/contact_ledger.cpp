/*
 * Counts the touching pieces of each collider pair and reduces their changes to enter and exit
 * notices. Begin and End adjust the count and queue the pair's key; Deliver later weighs the count
 * against what was reported and tells both sides. A pair leaves the map once a delivery finds it
 * without pieces or still unreported.
 */
#include "engine/physics/contact_ledger.hpp"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

bool AreLive(const Touch& touch) {
  const auto isLive = [](const Touch::Side& side) { return side.collider && side.collider->IsActiveAndEnabled(); };
  return isLive(touch.own) && isLive(touch.other);
}

}  // namespace

ContactLedger::Key::Key(ObjectId a, ObjectId b, bool isTrigger)
    : low(std::min(a.Key(), b.Key())), high(std::max(a.Key(), b.Key())), isTrigger(isTrigger) {}

void ContactLedger::Begin(const Touch& touch) {
  const Key key(touch.own.collider.Id(), touch.other.collider.Id(), touch.isTrigger);
  const auto [entry, isNew] = pairs_.try_emplace(key, Pair{touch, nextSerial_++});
  ++entry->second.pieces;
  // A known pair needs no entry here: if its count fell from 1 to 0 and rises again before
  // Deliver, End has queued it, and delivery then finds nothing to tell.
  if (isNew) Queue(key, entry->second);
}

void ContactLedger::End(ObjectId a, ObjectId b, bool isTrigger) {
  const auto entry = pairs_.find({a, b, isTrigger});
  if (entry != pairs_.end() && --entry->second.pieces == 0) Queue(entry->first, entry->second);
}

void ContactLedger::EndAll() {
  for (auto& [key, pair] : pairs_) {
    pair.pieces = 0;
    Queue(key, pair);
  }
  // The map's own order would differ from run to run.
  std::ranges::sort(changed_, {}, [&](const Key& key) { return pairs_.at(key).serial; });
}

void ContactLedger::Queue(const Key& key, Pair& pair) {
  if (!std::exchange(pair.isQueued, true)) changed_.push_back(key);
}

void ContactLedger::Deliver(bool tellsOfDisabled, const std::function<void(const Touch&, bool)>& tell) {
  for (const Key& key : std::exchange(changed_, {})) {
    Pair& pair = pairs_.at(key);
    const Touch touch = pair.touch;
    const auto tellBoth = [&](bool isEnter) {
      tell(touch, isEnter);
      tell(touch.Reversed(), isEnter);
    };
    // A bounce can begin and end within one step. A collider that an earlier notice switched off meets nothing more.
    if (!pair.isReported && AreLive(touch)) {
      pair.isReported = true;
      tellBoth(true);
    }
    // Cleared after the enter notice, so an End called from it adds no second entry; the count
    // below settles it.
    pair.isQueued = false;
    if (pair.pieces > 0 && pair.isReported) continue;
    const bool wasReported = pair.isReported;
    pairs_.erase(key);
    if (wasReported && (tellsOfDisabled || AreLive(touch))) tellBoth(false);
  }
}

}  // namespace engine
