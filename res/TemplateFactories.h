#pragma once
// Builders of the individual dialog templates, and a shorthand for one control line.
// Internal to res/: callers use FindDialogTemplate.
#include "core/Texts.h"
#include "res/DialogTemplate.h"

namespace jurex::templates {

// One control; kWsChild | kWsVisible are added to the given style, as every control has them.
inline ControlTemplate Control(int id, ControlKind kind, std::string text, std::uint32_t style,
                               std::uint32_t exStyle, int x, int y, int cx, int cy,
                               int bitmapId = 0) {
  ControlTemplate c;
  c.id = id;
  c.kind = kind;
  c.text = std::move(text);
  c.style = kWsChild | kWsVisible | style;
  c.exStyle = exStyle;
  c.x = x;
  c.y = y;
  c.cx = cx;
  c.cy = cy;
  c.bitmapId = bitmapId;
  return c;
}

// The same control, whose mnemonic focuses the control buddy.
inline ControlTemplate WithBuddy(ControlTemplate control, int buddy) {
  control.buddy = buddy;
  return control;
}

DialogTemplate MakeAboutTemplate();
DialogTemplate MakeMainWindowTemplate();
DialogTemplate MakeSplashTemplate();
DialogTemplate MakeStartupOptionsTemplate();

}  // namespace jurex::templates
