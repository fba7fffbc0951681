/*
 * Adds the "fill" and "transfer" commands, which change list tables in memory and write them back
 * as JSON. The options land in static variables while the command line is parsed; a callback then
 * looks up the "kind" in the list's file and runs the template for that record type. Fill applies
 * operations by name, in the order given, to a list paired with a second one, while Transfer hands
 * records from list to list.
 */
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <map>

#include "commands.hpp"
#include "hub/lists/fill_tools.hpp"
#include "hub/play/slime_assets.hpp"

namespace design {
using namespace hub;
namespace {

struct FillRequest : FillInputs {
  std::string list;
  // Empty, or equal to the list's own path, means that the list serves as its own asset.
  std::string asset;
  std::vector<std::string> operations;
};

template <class Record>
using Operations = std::map<std::string, std::function<void(FillTools<Record>&)>>;

template <class Record>
Operations<Record> OperationsOf() {
  using Tools = FillTools<Record>;
  // Neither flag holds for the paint kind, OptimItemInfo_Mode3.
  constexpr bool isSelect = std::is_same_v<Record, OptimItemInfo_Select>;
  constexpr bool isMake = std::is_same_v<Record, OptimItemInfo_Make>;
  Operations<Record> all;
// The method's own name becomes the command-line name, so renaming a method renames its operation.
// Uses are joined by commas into one statement, which lets an unbraced "if constexpr" govern the
// whole line.
#define OFFER(name) all[#name] = &Tools::name
  OFFER(Set_Sprites), OFFER(Set_SpriteNames), OFFER(Set_DeleteAllSprites), OFFER(Set_LockItemIndex);
  OFFER(Set_Prices_StartAndAdditional), OFFER(Set_PricesFromArray);
  OFFER(Set_LockItemType_Simple), OFFER(Set_LockItemType_Shop);
  OFFER(Set_CurrencyType_Money), OFFER(Set_CurrencyType_Crystals);
  if constexpr (isSelect) OFFER(Set_Mode);
  if constexpr (isMake) OFFER(Set_CustomPaths), OFFER(Set_NUM_Inverse), OFFER(Set_Mode4Type), OFFER(HARD);
  if constexpr (isSelect || isMake) {
    OFFER(Set_NUM), OFFER(Set_settingsNum), OFFER(Set_TryCopySettingsFromOldObjects);
    OFFER(Transfer_from_SO), OFFER(Transfer_to_SO);
    all[isSelect ? "Transfer_1" : "Transfer_2"] = &Tools::Transfer_to_SO;
    all[isSelect ? "Transfer_1_revert" : "Transfer_2_revert"] = &Tools::Transfer_from_SO;
    // Select lists get SetCategory1 to SetCategory7, make lists go on to SetCategory9. The number
    // is captured by value, since the loop variable is gone when the operation runs.
    for (int number = 1; number <= (isSelect ? 7 : 9); ++number) {
      all[fmt::format("SetCategory{}", number)] = [number](Tools& tools) { tools.SetCategory(number); };
    }
  } else {
    OFFER(Set_ColorsFromArray), OFFER(Set_AllColorsUp), OFFER(Set_AllColorsDown), OFFER(Set_AllColorsAdditional);
  }
#undef OFFER
  // Throws on missing icons, so it can stand among the operations as a guard that stops Fill
  // before it writes.
  all["CheckAllSprites"] = [](Tools& tools) {
    ProvideSlimeAssets();
    const auto missing = tools.CheckAllSprites();
    if (!missing.empty()) throw std::runtime_error(fmt::format("Missing icons: {}", fmt::join(missing, " ")));
  };
  return all;
}

template <class Record>
OptimItemInfo_List<Record> ReadList(const std::string& path) {
  return OptimItemInfo_List<Record>::Read(Data::Parse(ReadTable(path), path));
}

// Calls `use` with an empty record of the file's kind.
void WithKindOf(const std::string& path, auto use) {
  // The cases follow the order of the names in OneOf, so the two must change together. The records
  // are built just to carry their type into the generic callable.
  switch (Data::Parse(ReadTable(path), path)["kind"].OneOf({"select", "make", "paint"})) {
    case 0: return use(OptimItemInfo_Select());
    case 1: return use(OptimItemInfo_Make());
    default: return use(OptimItemInfo_Mode3());
  }
}

// Nothing is written unless every operation succeeds.
template <class Record>
void Fill(const FillRequest& request) {
  const Operations<Record> known = OperationsOf<Record>();
  const bool isOwnAsset = request.asset.empty() || request.asset == request.list;
  auto file = ReadList<Record>(request.list);
  // Without a separate asset the same file is read a second time, so the tools get a second copy
  // that can differ from the first.
  FillTools<Record> tools{request, file.list, ReadList<Record>(isOwnAsset ? request.list : request.asset),
                          file.resourceSpritesPath};
  // Names are checked as the loop reaches them: earlier operations may have run before an unknown
  // one throws, and their changes in memory are then dropped.
  for (const std::string& name : request.operations) {
    if (!known.contains(name)) {
      std::string names;
      for (const auto& operation : known) names += " " + operation.first;
      throw std::runtime_error(fmt::format("This kind of list has no {}. It has:{}", name, names));
    }
    // Repeated before each operation, so that the second copy follows what the earlier ones
    // changed.
    if (isOwnAsset) tools.Transfer_to_SO();
    known.at(name)(tools);
    // Brings the second copy's state back into the list, since that copy is not written when the
    // list is its own asset.
    if (isOwnAsset && name.starts_with("SetCategory")) tools.Transfer_from_SO();
  }
  file.CopyFrom(tools.info);
  WriteTable(request.list, file.ToJson());
  if (!isOwnAsset) WriteTable(request.asset, tools.infoSO.ToJson());
}

template <class Record>
void Transfer(const OptimTransfer& transfer, const std::string& fromPath, const std::string& toPath) {
  auto from = ReadList<Record>(fromPath);
  auto to = ReadList<Record>(toPath);
  // For one path the same object is both source and target, so there is a single list to write
  // back; the one read into "to" then goes unused.
  transfer.Transfer(from.list, fromPath == toPath ? from.list : to.list);
  // The target goes first: if that write throws, the source file still holds the records that were
  // to be removed.
  if (fromPath != toPath) WriteTable(toPath, to.ToJson());
  WriteTable(fromPath, from.ToJson());
}

void AddFillCommand(CLI::App& app) {
  // Static because the options and callbacks refer to it during parsing, after this function has
  // returned.
  static FillRequest request;
  CLI::App* fill = app.add_subcommand("fill", "Run operations, in order, on every record of a list");
  fill->add_option("list", request.list, "Such as lists/slimes/lava")->required();
  fill->add_option("operations", request.operations, "Such as Set_NUM; an unknown one prints them all")->required();
  fill->add_option("--asset", request.asset, "The other list of SetCategory and Transfer; by default the same one");
  fill->add_option("--sprites", request.fe_sprites);
  fill->add_option("--custom-paths", request.customPaths);
  fill->add_option("--start-price", request.fe_startPrice);
  fill->add_option("--additional-price", request.fe_additionalPrice);
  fill->add_option("--prices", request.fe_pricesArray);
  fill->add_option("--mode", request.fe_mode);
  fill->add_option("--mode4-type", request.fe_mode4Type, "0 texture, 1 colour, 2 flat item, 3 solid item")
      ->check(CLI::Range(0, 3));
  fill->add_option_function<std::vector<std::string>>("--colors", [](const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
      const auto color = Color::Parse(text);
      // Thrown while parsing, so Fill never starts; main prints it through its general handler,
      // not as a CLI11 parse error.
      if (!color) throw std::runtime_error(text + " is no colour");
      request.fe_colorsArray.push_back(*color);
    }
  });
  fill->add_option_function<std::string>(
      "--old-objects",
      [](const std::string& path) { request.fe_oldObjects = Data::Parse(ReadTable(path), path).Items(); },
      "A table of a hand-built grid's cells");
  fill->callback([] { WithKindOf(request.list, []<class Record>(Record) { Fill<Record>(request); }); });
}

void AddTransferCommand(CLI::App& app) {
  static OptimTransfer transfer;
  static std::string from, to;
  CLI::App* command = app.add_subcommand("transfer", "Append some records of one list to another");
  command->add_option("from", from)->required();
  command->add_option("to", to)->required();
  command->add_option("--index-from", transfer.indexFrom);
  command->add_option("--count-items", transfer.countItems, "The index at which it stops")->required();
  command->add_flag("--remove-old", transfer.removeOld);
  // The kind comes from the source list alone, and the target is read as the same record type.
  command->callback([] { WithKindOf(from, []<class Record>(Record) { Transfer<Record>(transfer, from, to); }); });
}

}  // namespace

void AddListCommands(CLI::App& app) {
  AddFillCommand(app);
  AddTransferCommand(app);
}

}  // namespace design
