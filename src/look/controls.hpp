/*
 * Views over a toggle and a slider, whose const methods act on the component behind the handle and
 * return a copy of the view, so that calls can be chained.
 */
#pragma once

#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "look/element.hpp"

namespace look {

struct SwitchView : Element<SwitchView> {
  Handle<Toggle> toggle;  // SetOnQuietly shows a stored state

  template <class... Listener>
  SwitchView OnChange(Listener... listener) const {
    // The whole pack goes into one Callback, so each call adds one listener, however many
    // arguments it is given.
    toggle->onChange.Add(Callback<bool>(std::move(listener)...));
    return *this;
  }
};

// 132 x 72; Scale resizes it.
SwitchView Switch(Handle<Node> parent, std::string name, bool isOn = false);

struct SliderView : Element<SliderView> {
  Handle<engine::Slider> slider;

  template <class... Listener>
  SliderView OnChange(Listener... listener) const {
    slider->onChange.Add(Callback<float>(std::move(listener)...));
    return *this;
  }
  void Fit(Vec2 size) const;
};

// 440 x 32.
SliderView Slider(Handle<Node> parent, std::string name, float value = 0, Hue hue = Pink);

}  // namespace look
