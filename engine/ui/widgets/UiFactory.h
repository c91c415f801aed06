#pragma once
// Ready-made widgets in the game's look, for screens built in code: rounded panels, coloured
// buttons with a label, switches, input fields, scrolling lists and progress bars. They use the
// generated interface art (sprites/<name>.png with its nine-slice borders) and fall back to
// rounded shapes drawn at run time where a picture is missing. Sizes are canvas units of the
// 1080 x 1920 reference layout.
#include "engine/core/Math.h"
#include "engine/ui/core/Alignment.h"

#include <memory>
#include <string>

namespace Engine {

class Button;
class Canvas;
class GameObject;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
class Toggle;

class UiFactory {
public:
    enum class ButtonColor { Green, Blue, Orange, Red, Grey };

    // Colours of the look, shared by the widgets and by screens that want to match them.
    static constexpr Color Ink = Color(0.13f, 0.20f, 0.36f, 1);   // text on light panels
    static constexpr Color Paper = Color(1, 1, 1, 1);             // text on coloured buttons
    static constexpr Color Muted = Color(0.45f, 0.52f, 0.64f, 1); // placeholders, captions

    // A root canvas over the screen, scaled from the reference layout, taking presses.
    static Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0);
    // A rounded panel (sliced) of the given size at its parent's centre.
    static Image* CreatePanel(GameObject* parent, const std::string& name, Vector2 size,
                              const std::string& sprite = "Panel");
    static Text* CreateText(GameObject* parent, const std::string& name, const std::string& text,
                            float fontSize, Color color = Ink,
                            TextAnchor alignment = TextAnchor::MiddleCenter);
    // A coloured button with a bold label filling it.
    static Button* CreateButton(GameObject* parent, const std::string& name, const std::string& label,
                                ButtonColor color = ButtonColor::Green, Vector2 size = {420, 150});
    // An on/off switch.
    static Toggle* CreateToggle(GameObject* parent, const std::string& name, bool isOn,
                                Vector2 size = {160, 80});
    static InputField* CreateInputField(GameObject* parent, const std::string& name,
                                        const std::string& placeholder, bool password = false,
                                        Vector2 size = {640, 120});
    // A vertical list in a clipped viewport: rows go under Content(), which grows with them.
    static ScrollRect* CreateScrollList(GameObject* parent, const std::string& name, Vector2 size,
                                        float spacing = 16);
    // A bar whose fill shows a share; returns the fill image (set its FillAmount).
    static Image* CreateProgressBar(GameObject* parent, const std::string& name, Vector2 size, float amount);
    // A full-screen dimming image that catches every press beneath it.
    static Image* CreateGlass(GameObject* parent, Color color = Color(0, 0, 0, 0.3f));

    // An interface sprite by name, or a rounded white shape when the art set has none.
    static std::shared_ptr<Sprite> InterfaceSprite(const std::string& name);
    static std::string ButtonSpriteName(ButtonColor color);

private:
    static RectTransform* CreateRect(GameObject* parent, const std::string& name, Vector2 size);
};

} // namespace Engine
