#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiFwd.h"

#include <array>
#include <vector>

class ControllerButton;

/// What a line does to the selection that enters it.
enum class ECtrlBtnXChangeMethod {
    Normal,
    AlwaysZeroifGoDown,
    RememberIndexX,
    AlwaysGoIndexYOne,
    SettingScreenSkipSideButtonIndexY,
};

struct ControllerBtnList {
    std::vector<Ref<ControllerButton>> rowList;
};

/// One screen's buttons as lines that the pad moves through: Y counts the lines from the top, X the places in a line.
class ControllerScreenUIExtension : public Component {
public:
    void OnOpenScreen();
    /// The screen has the pad again.
    void OnCloseChildScreen();
    void OnLoseFocus();
    void RunUpdate();

    void OnPressConfirm();
    void OnPressCancel();
    void OnPressRight() { OnPressStick({1, 0}); }
    void OnPressLeft() { OnPressStick({-1, 0}); }
    void OnPressUp() { OnPressStick({0, -1}); }
    void OnPressDown() { OnPressStick({0, 1}); }

    void UpdateControllerBtnIndex_X(int addX);
    void UpdateControllerBtnIndex_Y(int addY, bool ignoreUpdateControllerBtn);
    void EvaluateSpecialLoopCaseForSettingScreen();
    /// For a list that has shown or hidden buttons.
    void EvaluateCtrlBtnActiveChanged();

    /// The nearest place of the grid counts; an empty grid or line gives null.
    ControllerButton* GetControllerButton(int x, int y) const;
    /// (-1, -1) for a button that is not in the grid.
    Vec2i GetControllerButtonIndex(const ControllerButton* button) const;
    ECtrlBtnXChangeMethod GetCtrlBtnXChangeMethod(int y) const;
    ControllerButton* Selected() const { return m_CurrentControllerButton; }
    /// Moves the selection there, when that control is one of this screen's and can be selected.
    void SelectControl(Control& control);

    std::vector<ControllerBtnList> m_ControllerBtnColumnList;
    std::vector<ECtrlBtnXChangeMethod> m_CtrlBtnXChangeMethodList;
    /// The lines are read from where the controls under this node stand, afresh before each move.
    bool m_FollowsLayout = false;
    /// For a screen without code to open it: it has the pad while this node is active.
    bool m_OpensWhenShown = false;
    /// For a menu in the world, which the player leaves by the world's own action.
    bool m_LeavesCancelToWorld = false;
    /// A screen without one ignores cancel.
    Ref<Button> m_CloseScreenBtn;
    Ref<ControllerButton> m_StartControllerButton;
    bool m_LoopWithinRowOnly = false;
    bool m_CanLoopY = true;
    bool m_CanRapidFireConfirmBtn = false;
    /// Leaving a line sideways goes from the tabs, which are the first lines, to the page and back.
    bool m_SettingScreenLoopSpecial = false;
    int m_IndexYWhenLoopXEnd = 0;

private:
    enum Held { kLeft, kRight, kUp, kDown, kConfirm, kHeldCount };

    void WhenEnabled() override;
    void WhenDisabled() override;

    void ReadButtons();
    bool ReadStick();
    void Repeat();
    void Press(Held what);
    void Release(Held what);
    void OnPressStick(Vec2i step);

    int LineCount() const;
    int LineLength(int y) const;
    /// The first active place from `x` on in that direction, or -1.
    int FindActive(int y, int x, int direction) const;
    int LastActive(int y) const { return FindActive(y, LineLength(y) - 1, -1); }
    int FindActiveLine(int y, int direction) const;
    int NearestActive(int y, int x) const;
    /// For a span across the screen, its left and right edges.
    int NearestAcross(int y, Vec2 span) const;
    Vec2 SpanOfVerticalRun();
    void LeaveLineSideways(int direction);
    int NextLine(int addY) const;
    void ApplyLineRule(int addY);

    void ReadLayout();
    void SelectStart();
    void KeepSelectionShown();
    void SelectCurrent();
    void Select(ControllerButton* button);

    Ref<ControllerButton> m_CurrentControllerButton;
    int m_CurrentCtrlBtnXIndex = 0;
    int m_CurrentCtrlBtnYIndex = 0;
    int m_LastChangeMethodCtrlBtnXIndex = 0;
    /// Where the last move up or down ended, and the span of the button that a run of such moves began from.
    Ref<ControllerButton> m_VerticalRunEnd;
    Vec2 m_VerticalRunSpan{0};
    std::array<bool, kHeldCount> m_IsHolding{};
    bool m_IsJoystickRapidFire = false;
    float m_JoystickRapidFireTimer = 0;
};
