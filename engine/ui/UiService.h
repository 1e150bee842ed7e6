#pragma once

#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/input/LookPad.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/Gui.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// The sticks of the input library's active device.
enum class StickSide { Left, Right };

// What acting on an object by name came to.
enum class PointerResult {
    Done,            // the pointer went down, up or both over it
    NotInteractable, // it went, but the control there refused
    NotFound,        // no live object has that name
    Inactive,        // the object is not active in the hierarchy
    NoHandler,       // nothing on it or above it hears that pointer event
    Blocked,         // another raycast target lies on top of its centre
};
std::string_view ToString(PointerResult result);

// The interface of one world: the screen, the pointers, what to draw. The frontend and the
// input script reach it through `world.Service<UiService>()`.
//
// Screen positions are pixels, origin bottom left, y up.
//
// A press on no interface element is a touch look-pad: while it is held, its motion works the
// active device's right stick (LookPad), as a finger on the free part of a phone's screen.
class UiService final : public WorldService {
public:
    explicit UiService(World& world);
    ~UiService() override;

    void SetScreenSize(glm::vec2 pixels);
    glm::vec2 screenSize() const { return screen_; }
    // How far (pixels) a pressed pointer moves before it drags.
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }
    float dragThreshold() const { return dragThreshold_; }

    // Pointers, each by its id (the mouse, or one finger each).
    void PointerDown(int pointer, glm::vec2 position);
    void PointerMove(int pointer, glm::vec2 position);
    void PointerUp(int pointer, glm::vec2 position);
    // Lets go of a pointer without a click, where it last was (the window lost the focus, a
    // card came up): what it pressed hears the up and its drag ends.
    void PointerCancel(int pointer);
    bool IsPointerDown(int pointer) const { return pointers_.count(pointer) != 0; }
    // A press and release at one place.
    void Tap(glm::vec2 position, int pointer = 0);
    // A press at `from`, `steps` moves to `to`, and a release there.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 4, int pointer = 0);

    // The topmost active raycast target under a screen position, or none.
    GameObject* Raycast(glm::vec2 position);
    // What a pointer there reaches: the interface first (any raycast target blocks), then
    // the 3D scene through the drawing camera (see ScenePointer.h).
    GameObject* Hit(glm::vec2 position);
    // The centre of an element's rectangle on the screen; for an object of the 3D scene,
    // where the drawing camera shows it.
    static glm::vec2 ScreenCenter(const GameObject& object);
    // The first active object, in scene order, that a name or a path names. A path
    // "Parent/Child" names a Child whose parent is Parent (and so on up), so repeated child
    // names stay reachable; the first piece need not be a root. None when there is no such
    // active object.
    GameObject* Find(std::string_view nameOrPath) const;
    // The input script's object actions (and the play tests' presses), on the object Find
    // gives, at its centre, as a player would: each counts only when nothing else lies on
    // top there. They use a pointer of their own.
    // A click is a full tap (down, up, and the click when the release is over the same
    // handler), so it reaches a control whatever pointer event it acts on.
    PointerResult Click(std::string_view objectName);   // press and release
    PointerResult Press(std::string_view objectName);   // press and hold
    PointerResult Release(std::string_view objectName); // release the held press over it
    static constexpr int kScriptPointer = -1000;
    // Makes input scripts' "click", "press" and "release" lines act through these.
    static void InstallScriptActions();

    // Everything to draw this frame: the canvases' elements, then the immediate-mode pass.
    UiDrawList Gather();

    // On-screen controls set the active device's sticks through here.
    void FeedStick(StickSide side, glm::vec2 value);

    LookPad& lookPad() { return lookPad_; }

    void SetTextMeasurer(TextMeasurer measurer);
    const TextMeasurer& textMeasurer() const { return measurer_; }

private:
    friend class Gui;

    struct PointerState {
        glm::vec2 pressPosition{0.0f};
        glm::vec2 position{0.0f};
        Ref<GameObject> hit;
        Ref<GameObject> down;  // heard the down; hears the up
        Ref<GameObject> click; // would hear the click
        Ref<GameObject> drag;  // hears the drag
        bool dragging = false;
        bool clickable = true;
        int guiScroll = -1;    // an immediate-mode scroll view holds this pointer
    };
    struct GuiScroll {
        Rect screen;            // where it was drawn last, y up, clipped
        bool visible = false;
        glm::vec2 content{0.0f};
        glm::vec2 view{0.0f};
        glm::vec2 pending{0.0f}; // drag since the last pass
    };

    void Release(int pointer, glm::vec2 position, bool mayClick);
    PointerEvent EventFor(int pointer, const PointerState& state, glm::vec2 delta) const;
    // The first active object of that name, or why there is none.
    GameObject* FindActive(std::string_view name, PointerResult& result) const;

    int GuiScrollAt(glm::vec2 position) const;
    GuiScroll& GuiScrollState(int id);

    World& world_;
    glm::vec2 screen_{1280.0f, 720.0f};
    float dragThreshold_ = 10.0f;
    std::map<int, PointerState> pointers_;
    TextMeasurer measurer_;
    std::vector<GuiScroll> guiScrolls_;
    LookPad lookPad_;
    std::optional<int> lookPointer_;  // the pointer that works the look-pad
    int endHook_;
};

} // namespace engine
