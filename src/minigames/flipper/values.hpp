// The game's observable saved values and its identity tokens.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"

namespace flipper {

using namespace engine;

// An identity: buttons, screens, windows, styles, level commands and values are told apart by which token they hold,
// never by its text. The text names a value's store keys, a window's resource, a style's folder.
struct Token {
  std::string text;
  bool isPopup = false;  // windows only
};
using TypeIndicationValue = Token;
using TypeButton = Token;
using TypeButtonLevel = Token;
using TypeLevelAction = Token;
using TypeScreen = Token;
using TypeStyle = Token;
using TypeWindow = Token;

// The store under one prefix. Every write goes at once; while `isBanSave` none does.
namespace SaveManager {

inline std::string nameProject = "qwertrew";
inline bool isBanSave = false;

std::string GetKeyProject();
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
int GetKey(const std::string& key, int fallback);
bool GetKey(const std::string& key, bool fallback);
float GetKey(const std::string& key, float fallback);
std::string GetKey(const std::string& key, const std::string& fallback);
void SetKey(const std::string& key, int value);
void SetKey(const std::string& key, bool value);
void SetKey(const std::string& key, float value);
void SetKey(const std::string& key, const std::string& value);

// For the designers, from a tool; each on `nameProject` + key, and each says in the log what it did. T is int, float
// or std::string.
template <class T>
void EditorAddKey(const std::string& key, const T& value);
template <class T>
void EditorGetKey(const std::string& key);
void EditorDeleteKey(const std::string& key);

inline constexpr const char* kKeyMadeText = "Ключ создан";
inline constexpr const char* kKeyDeletedText = "Ключ удалён";
inline constexpr const char* kNoSuchKeyText = "Такого ключа не существует";

}  // namespace SaveManager

// The designer's start lists of one value.
struct ValueAsset {
  bool isRoundValue = false;  // never read from the store, though every change is written
  std::vector<int> listInt;
  std::vector<float> listFloat;
  std::vector<bool> listBool;
  std::vector<std::string> listSrtring;
};

// One observable saved value: up to four typed lists, each element stored under its own key.
class ValuesIndication {
 public:
  bool isRoundValue = false;
  const TypeIndicationValue* type = nullptr;
  Event<ValuesIndication*> eventUpdateIndication;

  std::vector<int> listIntDefault, listInt;
  std::vector<float> listFloatDefault, listFloat;
  std::vector<bool> listBoolDefault, listBool;
  std::vector<std::string> listSrtringDefault, listSrtring;

  ValuesIndication() = default;
  ValuesIndication(const TypeIndicationValue& token, const ValueAsset& asset);

  // Out of range: 0, 0, false, "".
  int GetValue(int, int index) const;
  float GetValue(float, int index) const;
  bool GetValue(bool, int index) const;
  std::string GetValue(const std::string&, int index) const;
  int Int(int index = 0) const { return GetValue(0, index); }
  float Float(int index = 0) const { return GetValue(0.f, index); }
  bool Bool(int index = 0) const { return GetValue(false, index); }
  std::string Text(int index = 0) const { return GetValue(std::string(), index); }

  bool HasValueList(int, int index) const { return index >= 0 && index < std::ssize(listInt); }
  bool HasValueList(float, int index) const { return index >= 0 && index < std::ssize(listFloat); }
  bool HasValueList(bool, int index) const { return index >= 0 && index < std::ssize(listBool); }
  bool HasValueList(const std::string&, int index) const { return index >= 0 && index < std::ssize(listSrtring); }
  bool HasValueList() const;

  // Unless `isInit`, the element is written and the listeners told. Out of range changes nothing.
  void SetValue(int value, int index, bool isInit = false);
  void SetValue(float value, int index, bool isInit = false);
  void SetValue(bool value, int index, bool isInit = false);
  void SetValue(const std::string& value, int index, bool isInit = false);
  void SetValue(const char* value, int index, bool isInit = false) { SetValue(std::string(value), index, isInit); }
  // Adds; negates a bool; appends to a text.
  void ChangeValue(int value, int index);
  void ChangeValue(float value, int index);
  void ChangeValue(bool, int index);
  void ChangeValue(const std::string& value, int index);
  // Back to the default, without a write.
  void RecoveryValue(int, int index);
  void RecoveryValue(float, int index);
  void RecoveryValue(bool, int index);
  void RecoveryValue(const std::string&, int index);
  void RecoveryValue();
  void SetDefaultList();

  // prefix + token text + element type + index.
  std::string Key(const char* typeName, int index) const;
  void ToPlayPrefs(int value, int index) const;
  void ToPlayPrefs(float value, int index) const;
  void ToPlayPrefs(bool value, int index) const;
  void ToPlayPrefs(const std::string& value, int index) const;
  void EventUpdateIndication();

  // Reads the stored elements, or writes the missing ones.
  void Load();
};

inline constexpr const char* kIntType = "System.Int32";
inline constexpr const char* kFloatType = "System.Single";
inline constexpr const char* kBoolType = "System.Boolean";
inline constexpr const char* kStringType = "System.String";

}  // namespace flipper
