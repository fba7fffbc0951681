/*
 * Holds the game's values in typed lists and keeps them in step with the store. A change goes
 * through SetValue into the list, then through ToPlayPrefs and SaveManager to the store, and then
 * to the listeners. In ValuesIndication the type of the first argument picks the list, even where
 * that argument is unnamed and unused. Load puts saved values over those of the asset and then
 * takes the result as the defaults that RecoveryValue returns to.
 */
#include "minigames/flipper/values.hpp"

#include <type_traits>

#include "engine/store/store.hpp"

namespace flipper {

// ---- SaveManager

namespace SaveManager {

std::string GetKeyProject() { return nameProject; }
bool HasKey(const std::string& key) { return Store::Has(nameProject + key); }
void DeleteKey(const std::string& key) { Store::Delete(nameProject + key); }
int GetKey(const std::string& key, int fallback) { return Store::GetInt(nameProject + key, fallback); }
// Bools are stored as integers, and any number above 0 reads as true.
bool GetKey(const std::string& key, bool fallback) { return Store::GetInt(nameProject + key, fallback ? 1 : 0) > 0; }
float GetKey(const std::string& key, float fallback) { return Store::GetFloat(nameProject + key, fallback); }
std::string GetKey(const std::string& key, const std::string& fallback) {
  return Store::GetString(nameProject + key, fallback);
}
void SetKey(const std::string& key, int value) {
  // isBanSave holds back the SetKey writes; reading and deleting go on as usual.
  if (!isBanSave) Store::SetInt(nameProject + key, value);
}
// Passes through the int overload, which applies the ban.
void SetKey(const std::string& key, bool value) { SetKey(key, value ? 1 : 0); }
void SetKey(const std::string& key, float value) {
  if (!isBanSave) Store::SetFloat(nameProject + key, value);
}
void SetKey(const std::string& key, const std::string& value) {
  if (!isBanSave) Store::SetString(nameProject + key, value);
}

// Writes straight to the store, so isBanSave does not stop it. A type other than int or float
// takes the string branch.
template <class T>
void EditorAddKey(const std::string& key, const T& value) {
  if constexpr (std::is_same_v<T, int>) {
    Store::SetInt(nameProject + key, value);
  } else if constexpr (std::is_same_v<T, float>) {
    Store::SetFloat(nameProject + key, value);
  } else {
    Store::SetString(nameProject + key, value);
  }
  Log::Info("{}", kKeyMadeText);
}

template <class T>
void EditorGetKey(const std::string& key) {
  // Checked first, so a logged 0 or empty text is a stored value and not a fallback.
  if (!Store::Has(nameProject + key)) return Log::Info("{}", kNoSuchKeyText);
  if constexpr (std::is_same_v<T, int>) {
    Log::Info("{}", Store::GetInt(nameProject + key, 0));
  } else if constexpr (std::is_same_v<T, float>) {
    Log::Info("{}", Store::GetFloat(nameProject + key, 0));
  } else {
    Log::Info("{}", Store::GetString(nameProject + key, ""));
  }
}

// The template bodies are in this source file, so a type must be listed here before other files
// can link against it.
template void EditorAddKey<int>(const std::string&, const int&);
template void EditorAddKey<float>(const std::string&, const float&);
template void EditorAddKey<std::string>(const std::string&, const std::string&);
template void EditorGetKey<int>(const std::string&);
template void EditorGetKey<float>(const std::string&);
template void EditorGetKey<std::string>(const std::string&);

void EditorDeleteKey(const std::string& key) {
  if (!Store::Has(nameProject + key)) return Log::Info("{}", kNoSuchKeyText);
  Store::Delete(nameProject + key);
  Log::Info("{}", kKeyDeletedText);
}

}  // namespace SaveManager

// ---- ValuesIndication

namespace {

template <class List>
bool InRange(const List& list, int index) {
  return index >= 0 && index < std::ssize(list);
}

}  // namespace

// Copies the asset's lists, so changes in play stay in this object. The token is kept by address
// and must outlive it.
ValuesIndication::ValuesIndication(const TypeIndicationValue& token, const ValueAsset& asset)
    : isRoundValue(asset.isRoundValue),
      type(&token),
      listInt(asset.listInt),
      listFloat(asset.listFloat),
      listBool(asset.listBool),
      listSrtring(asset.listSrtring) {}

// An index outside the list gives 0, false or an empty string instead of failing.
int ValuesIndication::GetValue(int, int index) const { return InRange(listInt, index) ? listInt[index] : 0; }
float ValuesIndication::GetValue(float, int index) const { return InRange(listFloat, index) ? listFloat[index] : 0; }
bool ValuesIndication::GetValue(bool, int index) const { return InRange(listBool, index) && listBool[index]; }
std::string ValuesIndication::GetValue(const std::string&, int index) const {
  return InRange(listSrtring, index) ? listSrtring[index] : std::string();
}

bool ValuesIndication::HasValueList() const {
  return !listInt.empty() || !listFloat.empty() || !listSrtring.empty() || !listBool.empty();
}

std::string ValuesIndication::Key(const char* typeName, int index) const {
  // The type name keeps entries of different lists with the same index apart. SaveManager adds
  // nameProject in front, so a change to any of these parts makes earlier saves unreachable.
  return (type ? type->text : std::string()) + typeName + std::to_string(index);
}

void ValuesIndication::ToPlayPrefs(int value, int index) const { SaveManager::SetKey(Key(kIntType, index), value); }
void ValuesIndication::ToPlayPrefs(float value, int index) const { SaveManager::SetKey(Key(kFloatType, index), value); }
void ValuesIndication::ToPlayPrefs(bool value, int index) const { SaveManager::SetKey(Key(kBoolType, index), value); }
void ValuesIndication::ToPlayPrefs(const std::string& value, int index) const {
  SaveManager::SetKey(Key(kStringType, index), value);
}

void ValuesIndication::EventUpdateIndication() {
  if (!eventUpdateIndication.IsEmpty()) eventUpdateIndication.Raise(this);
}

// The list is changed first, so listeners and the store see the new value. An index outside the
// list is ignored, as the list does not grow here. With isInit true the value stays in memory,
// with no save and no event.
void ValuesIndication::SetValue(int value, int index, bool isInit) {
  if (!InRange(listInt, index)) return;
  listInt[index] = value;
  if (isInit) return;
  ToPlayPrefs(value, index);
  EventUpdateIndication();
}
void ValuesIndication::SetValue(float value, int index, bool isInit) {
  if (!InRange(listFloat, index)) return;
  listFloat[index] = value;
  if (isInit) return;
  ToPlayPrefs(value, index);
  EventUpdateIndication();
}
void ValuesIndication::SetValue(bool value, int index, bool isInit) {
  if (!InRange(listBool, index)) return;
  listBool[index] = value;
  if (isInit) return;
  ToPlayPrefs(value, index);
  EventUpdateIndication();
}
void ValuesIndication::SetValue(const std::string& value, int index, bool isInit) {
  if (!InRange(listSrtring, index)) return;
  listSrtring[index] = value;
  if (isInit) return;
  ToPlayPrefs(value, index);
  EventUpdateIndication();
}

// Adds to the current value and hands the sum to SetValue, so it is saved and announced: 5 changed
// by -2 becomes 3.
void ValuesIndication::ChangeValue(int value, int index) {
  if (InRange(listInt, index)) SetValue(listInt[index] + value, index);
}
void ValuesIndication::ChangeValue(float value, int index) {
  if (InRange(listFloat, index)) SetValue(listFloat[index] + value, index);
}
// The bool passed in only picks this overload; the stored one is flipped.
void ValuesIndication::ChangeValue(bool, int index) {
  if (InRange(listBool, index)) SetValue(!listBool[index], index);
}
// Appends the text to the stored one.
void ValuesIndication::ChangeValue(const std::string& value, int index) {
  if (InRange(listSrtring, index)) SetValue(listSrtring[index] + value, index);
}

// Puts the default back in memory and tells the listeners, but does not save, so the store keeps
// the last value set. An entry without a default becomes 0.
void ValuesIndication::RecoveryValue(int, int index) {
  if (!InRange(listInt, index)) return;
  listInt[index] = InRange(listIntDefault, index) ? listIntDefault[index] : 0;
  EventUpdateIndication();
}
void ValuesIndication::RecoveryValue(float, int index) {
  if (!InRange(listFloat, index)) return;
  listFloat[index] = InRange(listFloatDefault, index) ? listFloatDefault[index] : 0;
  EventUpdateIndication();
}
void ValuesIndication::RecoveryValue(bool, int index) {
  if (!InRange(listBool, index)) return;
  listBool[index] = InRange(listBoolDefault, index) && listBoolDefault[index];
  EventUpdateIndication();
}
void ValuesIndication::RecoveryValue(const std::string&, int index) {
  if (!InRange(listSrtring, index)) return;
  listSrtring[index] = InRange(listSrtringDefault, index) ? listSrtringDefault[index] : std::string();
  EventUpdateIndication();
}
// Resets the first entry of each list and leaves later ones alone. Each list that has an entry
// raises the event, so listeners may be called up to four times.
void ValuesIndication::RecoveryValue() {
  RecoveryValue(0, 0);
  RecoveryValue(0.f, 0);
  RecoveryValue(false, 0);
  RecoveryValue(std::string(), 0);
}

void ValuesIndication::SetDefaultList() {
  listIntDefault = listInt;
  listFloatDefault = listFloat;
  listBoolDefault = listBool;
  listSrtringDefault = listSrtring;
}

void ValuesIndication::Load() {
  // Values of a round are not read back, so they begin with the asset's numbers even if SetValue
  // saved others.
  if (!isRoundValue && HasValueList()) {
    for (int k = 0; k < std::ssize(listInt); ++k) {
      const std::string key = Key(kIntType, k);
      // A saved entry is taken in with isInit true, so it is neither written back nor announced.
      // An entry with no save yet writes the asset's value as its first one.
      SaveManager::HasKey(key) ? SetValue(SaveManager::GetKey(key, 0), k, true) : ToPlayPrefs(listInt[k], k);
    }
    for (int k = 0; k < std::ssize(listFloat); ++k) {
      const std::string key = Key(kFloatType, k);
      SaveManager::HasKey(key) ? SetValue(SaveManager::GetKey(key, 0.f), k, true) : ToPlayPrefs(listFloat[k], k);
    }
    for (int k = 0; k < std::ssize(listBool); ++k) {
      const std::string key = Key(kBoolType, k);
      // The cast makes the element a plain bool, so the save uses the bool overload and its key.
      SaveManager::HasKey(key) ? SetValue(SaveManager::GetKey(key, false), k, true)
                               : ToPlayPrefs(static_cast<bool>(listBool[k]), k);
    }
    for (int k = 0; k < std::ssize(listSrtring); ++k) {
      const std::string key = Key(kStringType, k);
      SaveManager::HasKey(key) ? SetValue(SaveManager::GetKey(key, std::string()), k, true)
                               : ToPlayPrefs(listSrtring[k], k);
    }
  }
  // Done after the loading and for round values too. For values that are read back, the defaults
  // are thus the ones found at load and not the asset's own.
  SetDefaultList();
}

}  // namespace flipper
