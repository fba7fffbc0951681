/*
 * Makes, reads or deletes one saved key in the store of a data folder, opening the store first and
 * syncing and closing it at the end, with a thrown error for anything that fails.
 */
#include <filesystem>

#include "engine/store/store.hpp"
#include "flipper_boards.hpp"
#include "minigames/flipper/model.hpp"

namespace design::flipper_boards {

// The designers' store operations, on the data folder's store: a key of the game's saved values made, read or deleted.
void Key(const std::string& operation, const std::string& type, const std::string& key, const std::string& value,
         const std::string& data) {
  const std::filesystem::path folder = DataFolder(data, "flipper-key");
  if (!Store::Open(folder)) throw std::runtime_error("Another process owns " + folder.string());
  // Checked for delete too, although that does not use the type.
  if (type != "int" && type != "float" && type != "string") throw std::runtime_error("A key is int, float or string");
  if (operation == "add") {
    // The converted value's type picks what is stored. std::stoi and std::stof throw if the text
    // does not begin with a number, so nothing is added then.
    if (type == "int") SaveManager::EditorAddKey(key, std::stoi(value));
    if (type == "float") SaveManager::EditorAddKey(key, std::stof(value));
    if (type == "string") SaveManager::EditorAddKey(key, value);
  } else if (operation == "get") {
    if (type == "int") SaveManager::EditorGetKey<int>(key);
    if (type == "float") SaveManager::EditorGetKey<float>(key);
    if (type == "string") SaveManager::EditorGetKey<std::string>(key);
  } else if (operation == "delete") {
    SaveManager::EditorDeleteKey(key);
  } else {
    throw std::runtime_error("The operation is add, get or delete");
  }
  if (!Store::Sync()) throw std::runtime_error("The store could not be saved");
  Store::Close();
}

}  // namespace design::flipper_boards
