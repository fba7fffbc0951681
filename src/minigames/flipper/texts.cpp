/*
 * Reads the Russian and English tables, keeps the one of the current language as a map, and writes
 * its texts onto labels. A TLabel registers its node in Start and leaves the list in OnDestroy.
 * SetLanguage parses the table again and then calls Set on each registered label, so texts on
 * screen change at once.
 */
#include "minigames/flipper/texts.hpp"

#include "engine/assets/assets.hpp"
#include "engine/ui/label.hpp"
#include "platform/device.hpp"

namespace flipper {

void TLabelLocalize::OnCreate() {
  // Read before the base call, which may change instance; a duplicate must not load the tables.
  const bool isDuplicate = instance && instance != this;
  shell::Singleton<TLabelLocalize>::OnCreate();
  if (!isDuplicate) Init();
}

void TLabelLocalize::Init() {
  RU_TextAsset = Assets::Read(kRU, ".txt").value_or("");
  EN_TextAsset = Assets::Read(kEN, ".txt").value_or("");
  _labels.clear();
  SetLanguage(platform::DeviceLanguage() == platform::SystemLanguage::Russian ? Language::RU : Language::EN);
}

void TLabelLocalize::SetLanguage(Language language) {
  typeLocalize_ = language;
  // An empty table leaves dataTextAsset alone, so the earlier text is parsed again instead of
  // every key turning into "---".
  if (language == Language::EN && !EN_TextAsset.empty()) dataTextAsset = EN_TextAsset;
  if (language == Language::RU && !RU_TextAsset.empty()) dataTextAsset = RU_TextAsset;
  dictionary_L = Parse(dataTextAsset);
  // Goes over a copy, so a label that is added or removed during the loop does not upset it.
  for (const Handle<Node>& label : std::vector(_labels)) {
    if (!label) continue;
    if (const auto text = label->Get<TLabel>()) text->Set();
  }
}

std::map<std::string, std::string> TLabelLocalize::Parse(const std::string& text) {
  std::map<std::string, std::string> table;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    if (const std::size_t slash = line.find('\\'); slash != std::string_view::npos) {
      const std::string_view rest = line.substr(slash + 1);
      // A line "play\Play\note" gives the key "play" the text "Play". If a key comes twice, the
      // later line wins.
      table[std::string(line.substr(0, slash))] = std::string(rest.substr(0, rest.find('\\')));
    }
    start = end + 1;
  }
  return table;
}

std::string TLabelLocalize::GetTextByKey(const std::string& key) const {
  const auto found = dictionary_L.find(key);
  return found == dictionary_L.end() ? "---" : found->second;
}

void TLabelLocalize::Add(Handle<Node> label) { _labels.push_back(label); }

void TLabelLocalize::Remove(Handle<Node> label) {
  // Also clears out handles whose nodes are already gone.
  std::erase_if(_labels, [&](const Handle<Node>& entry) { return !entry || entry == label; });
}

void TLabel::Start() {
  TLabelLocalize::Instance()->Add(node);
  // Set reads this private copy, so a later change to keyLocalization shows only through Set with
  // a key.
  _keyLocalization = keyLocalization;
  if (!_keyLocalization.empty()) Set();
}

void TLabel::OnDestroy() {
  // Asking isActive first avoids calling Instance() during teardown, when the table may already be
  // gone.
  if (TLabelLocalize::isActive()) TLabelLocalize::Instance()->Remove(node);
}

void TLabel::Set() {
  if (_keyLocalization.empty()) return;
  if (const auto label = node->Get<Label>()) label->SetText(TLabelLocalize::Instance()->GetTextByKey(_keyLocalization));
}

void TLabel::Set(const std::string& key) {
  keyLocalization = _keyLocalization = key;
  Set();
}

}  // namespace flipper
