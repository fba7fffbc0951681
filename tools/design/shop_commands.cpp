/*
 * Adds one command, which derives the prizes from all the shop tables and writes them as a table
 * of their own.
 */
#include <CLI/CLI.hpp>

#include "commands.hpp"
#include "economy/locked_items/shop_prizes.hpp"
#include "economy/shop/shop_table.hpp"

namespace design {

void AddShopCommands(CLI::App& app) {
  app.add_subcommand("shop-prizes", "Gathers what starts locked in the games' shops, for the slot machine")
      ->callback([] { WriteTable(economy::kShopPrizesPath, economy::WriteShopPrizes(economy::ShopTable::All())); });
}

}  // namespace design
