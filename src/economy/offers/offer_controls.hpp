#pragma once

#include "economy/offers/offer_indices.hpp"
#include "economy/offers/time_based_item.hpp"
#include "economy/wallet/currency_type.hpp"
#include "look/buttons.hpp"
#include "look/dialogs.hpp"

namespace economy {

// "dialog/yes" for a video. While none is loaded, a waiting sign stands in its place.
look::ButtonView WatchButton(const look::DialogView& dialog);

// Coins or crystals fly from a control into their wallet.
void FlyFrom(Handle<Node> control, CurrencyType currency);

// An offer of coins or crystals, with its own index and cool-down, that `button` asks for.
Handle<TimeBasedItem> AddCurrencyOffer(const look::ButtonView& button, CurrencyType currency, offers::Index index,
                                       float coolDownSeconds);

// Shows one node while the offer is available and the other while it rests.
void ShowByAvailability(Handle<TimeBasedItem> offer, Handle<Node> available, Handle<Node> resting);

}  // namespace economy
