// The developers' panel over the match-three scene: lines that the game's parts write, each under a category that a
// toggle shows or hides, the engine's own log if wished, and buttons for the actions that the parts register. Only the
// developers' scene holds one; without it every call does nothing.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/color.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Button;
class Label;
class Panel;
}  // namespace engine

namespace match3 {

class DebugPanel : public engine::Component {
 public:
  struct Category {
    std::string name;
    bool state = true;  // its lines are shown
    engine::Handle<engine::Node> button;
  };
  struct Message {
    std::string name, category, text;
    engine::Handle<engine::Node> display;
  };

  static constexpr const char* delegatesCategory = "Delegates";
  static constexpr engine::Color systemColor{0.4f, 1, 0.6f, 1};
  static constexpr engine::Color warningColor{0.9f, 0.9f, 0.4f, 1};
  static constexpr engine::Color errorColor{1, 0.4f, 0.4f, 1};
#ifdef NDEBUG
  static inline bool isDebugBuild = false;
#else
  static inline bool isDebugBuild = true;
#endif

  static inline engine::Handle<DebugPanel> main;
  static inline std::map<std::string, Category> categories;
  static inline std::map<std::string, Message> messages;  // by category + "_" + name
  static inline std::map<std::string, engine::Handle<engine::Node>> buttons;

  bool lockOnStart = false;
  bool ignoreDefLogOnStart = false;  // in the editor only, which this program never is
  bool hideNewCategories = false;
  bool onlyInDebugMode = false;
  bool ignoreDefLog = false;  // the engine's own log lines are left out
  bool locked = false;
  // Copied for each new line, delegate and category; each holds a label, and the last two a button.
  engine::Handle<engine::Node> lineTemplate, buttonTemplate, categoryTemplate;
  engine::Handle<engine::Node> logContent, categoryContent, controlPanel;
  engine::Handle<engine::Button> lockButton, unlockButton, clearButton, deflogButton, showAllButton, hideAllButton,
      closeButton;
  engine::Handle<engine::Panel> group;
  engine::Handle<engine::Node> unlockPanel;
  // Real seconds between two counts of the line "FPS" of "System".
  float fpsUpdateDelay = 0.5f;
  float fpsTime = -1;
  int FPSCounter = 0;

  static bool isActive();
  static void Log(const std::string& name, const std::string& message) { Log(name, "N/A", message); }
  static void Log(const std::string& name, const std::string& category, const std::string& message);
  static void Log(const std::string& name, const std::string& category, const std::string& stacktrace,
                  const std::string& message) {
    Log(name, category, message + "\n" + stacktrace);
  }
  // A line of the engine's own log, under the hash of its text.
  static void HandleLog(const std::string& text, const std::string& stack, engine::LogLevel type);
  // A button among the lines, under "Delegates", made once a name.
  static void AddDelegate(const std::string& name, std::function<void()> action);
  // Presses the delegate's button.
  static void Run(const std::string& name);

  void Lock();
  void Unlock();
  void SwitchDefLog();
  void ShowAll(bool state);
  void SetCategoryState(const std::string& name, bool state);
  void Close();
  // Every line goes; the delegates' buttons stay.
  void Clear();

  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetLocked(bool state);
  void Show(Message& message);
  void AddCategory(const std::string& name);
  void OnLog(const engine::LogEntry& entry);
  void SetColorOfDefLog();
};

// The developers' camera: W brings the board nearer and S or X takes it away, A moves it up and D down, a step a
// frame; V goes back to the game's first scene. The board's view is flat, so nearer is larger.
class MovCam : public engine::Component {
 public:
  engine::Handle<engine::Node> camSet;
  float moveCamSpeed = 1;

  void Update() override;
  // Quits the application while T is held.
  void VQuit();
};

void BuildMatch3LabScene(engine::Handle<engine::Node> root);

}  // namespace match3
