#pragma once

namespace engine {

// Registers every interface component with the content registry, so scenes and templates
// can describe interfaces: engine.RectTransform, engine.Canvas, engine.Image, engine.Text,
// engine.CameraImage, engine.RectMask, engine.Button, engine.Slider, engine.ScrollRect,
// engine.OnScreenStick, engine.DirectionPad, engine.HorizontalLayoutGroup,
// engine.VerticalLayoutGroup, engine.GridLayoutGroup, engine.ContentSizeFitter; and lets
// input scripts click, press and release interface objects by name. Call once at start-up
// (again is harmless).
void RegisterUiTypes();

} // namespace engine
