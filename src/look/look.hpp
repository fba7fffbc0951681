// The whole kit, for the files that compose screens. Always spell it `look::`: some builders share a name with the
// widget that they make.
//
//   auto screen = look::Screen(root, "ui", look::Layer::Game);
//   look::HomeButton(screen).OnClick(game, &Game::Leave);
//   auto offer = look::Dialog(screen, "offer", Phrase("offer/title")).Closable();
//   offer.Hero(look::Icon("coins"));
//   game->amountLabel = offer.Message("+200").label;
//   offer.Yes(look::Icon("video"), Phrase("common/watch")).OnClick(game, &Game::Watch);
//
// Positions are pixels from the parent's centre, y up: the screen is -360..360 by -640..640. The developer scene
// "Gallery" shows every piece.
#pragma once

#include "engine/tween/tweens.hpp"
#include "engine/ui/grid.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/bars.hpp"
#include "look/buttons.hpp"
#include "look/cells.hpp"
#include "look/controls.hpp"
#include "look/dialogs.hpp"
#include "look/effects.hpp"
#include "look/hints.hpp"
#include "look/labels.hpp"
#include "look/lists.hpp"
#include "look/pictures.hpp"
#include "look/refusal.hpp"
#include "look/result_windows.hpp"
#include "look/screen.hpp"
#include "look/sounds.hpp"
#include "look/stage.hpp"
#include "look/tabs.hpp"
#include "look/wallet_bar.hpp"
