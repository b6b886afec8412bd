/*
 * Holds the built-in controls as one table of actions and two lists that tie base keys to physical
 * inputs. An action leads to a base key, and the base key to a key code or a pad button, so
 * changing one bind moves the actions that share its base key together. TableOf splits kLines into
 * a keyboard table and a pad table, and InputManager takes the four results when it is
 * constructed. A base key used in kLines needs a row in Keys or PadButtons, or its actions answer
 * to nothing.
 */
#include "game/player/DefaultBinds.h"

namespace DefaultBinds {
namespace {

using Action = EGameAction;
using Base = EGameBaseKey;
using Pad = EGamepadControlBtn;

// One row per action, with its two base keys side by side. Either may be None, and the row then
// stays out of the table built from that column.
struct Line {
    Action action;
    // Also the text to translate: GameActionBaseKeyData::GetName passes the name through Tr, so
    // rewording it here changes what is looked up.
    const char* term;
    Base key;
    // None does not cut the action off from the pad. OpenCardAlbum has None here, yet its key C
    // has a row in PadButtons, so ReadBaseKey finds Pad::R3 while ReadAction goes through the
    // keyboard table.
    Base padKey;
    const char* icon;
};

// An action that a hint names shares the key of the action that its handler reads. Those without a pad key of their
// own reach the pad through their key's entry in `PadButtons`.
constexpr Line kLines[] = {
    {Action::InteractLeft, "Interact", Base::LeftMouseClick, Base::JStick_Confirm, "hand"},
    {Action::Interact, "Interact", Base::LeftMouseClick, Base::JStick_Confirm, "hand"},
    {Action::TakeBox, "Pick up box", Base::LeftMouseClick, Base::JStick_Confirm, "box"},
    {Action::SetPrice, "Set price", Base::LeftMouseClick, Base::JStick_Confirm, "tag"},
    {Action::ManageEvent, "Manage event", Base::LeftMouseClick, Base::JStick_Confirm, "trophy"},
    {Action::StartCounter, "Serve customers", Base::LeftMouseClick, Base::JStick_Confirm, "cash"},
    {Action::ScanCounter, "Scan", Base::LeftMouseClick, Base::JStick_Confirm, "cart"},
    {Action::AddChange, "Give change", Base::LeftMouseClick, Base::JStick_Confirm, "coin"},
    {Action::PutCard, "Put card", Base::LeftMouseClick, Base::JStick_Confirm, "cards"},
    {Action::TurnOn, "Turn on", Base::LeftMouseClick, Base::JStick_Confirm, "bolt"},
    {Action::TurnOff, "Turn off", Base::LeftMouseClick, Base::JStick_Confirm, "bolt"},
    {Action::PlaceMoveObject, "Put down", Base::LeftMouseClick, Base::JStick_Confirm, "check"},
    {Action::TakeAlbumCard, "Look closer", Base::LeftMouseClick, Base::JStick_Confirm, "search"},
    {Action::ViewAlbumCard, "Look closer", Base::LeftMouseClick, Base::JStick_Confirm, "search"},
    {Action::OpenPack, "Tear open", Base::LeftMouseClick, Base::JStick_Confirm, "pack"},
    {Action::NextCard, "Next card", Base::LeftMouseClick, Base::JStick_Confirm, "cards"},
    {Action::Spray, "Spray", Base::LeftMouseClick, Base::JStick_Confirm, "spray"},
    {Action::TakeCard, "Take card", Base::RightMouseClick, Base::JStick_Square, "cards"},
    {Action::RemoveLabel, "Remove label", Base::RightMouseClick, Base::JStick_Square, "tag"},
    {Action::InteractRight, "Use", Base::RightMouseClick, Base::JStick_Square, "hand"},
    {Action::CancelOpenPack, "Put pack back", Base::RightMouseClick, Base::JStick_Square, "back"},
    {Action::PutItem, "Put item", Base::P, Base::JStick_R2, "arrow_up"},
    {Action::StoreBox, "Store box", Base::P, Base::JStick_R2, "shelf"},
    {Action::TrashDispose, "Throw away", Base::P, Base::JStick_R2, "trash"},
    {Action::Refill, "Refill", Base::P, Base::JStick_R2, "spray"},
    {Action::RemoveChange, "Take change back", Base::P, Base::JStick_R2, "coin"},
    {Action::TakeItem, "Take item", Base::T, Base::JStick_L2, "arrow_down"},
    {Action::InitiateOpenPack, "Open pack", Base::R, Base::JStick_Triangle, "pack"},
    {Action::OpenCardBox, "Open card box", Base::R, Base::JStick_Triangle, "gift"},
    {Action::InitiateSpray, "Use spray", Base::R, Base::JStick_Triangle, "spray"},
    {Action::CancelSpray, "Put spray away", Base::R, Base::JStick_Triangle, "back"},
    {Action::OpenBox, "Open box", Base::R, Base::JStick_Triangle, "box"},
    {Action::CloseBox, "Close box", Base::R, Base::JStick_Triangle, "box"},
    {Action::SortAlbum, "Sort album", Base::R, Base::JStick_Triangle, "sort"},
    {Action::BackF, "Back", Base::R, Base::JStick_Triangle, "back"},
    {Action::StartMoveObject, "Move", Base::Q, Base::JStick_L1, "move"},
    {Action::PlaceBox, "Place box", Base::Q, Base::JStick_L1, "move"},
    {Action::RotateB, "Turn back", Base::Q, Base::JStick_L1, "rotate_right"},
    {Action::FlipPreviousPage10, "10 pages back", Base::Q, Base::JStick_L1, "back"},
    {Action::Rotate, "Turn", Base::E, Base::JStick_R1, "rotate_left"},
    {Action::FlipNextPage10, "10 pages on", Base::E, Base::JStick_R1, "next"},
    {Action::SellBoxedUpShelf, "Sell furniture", Base::E, Base::JStick_R1, "coin"},
    {Action::FlipPreviousPage, "Previous page", Base::A, Base::JStick_L2, "left"},
    {Action::FlipNextPage, "Next page", Base::D, Base::JStick_R2, "right"},
    {Action::DoneCounter, "Finish sale", Base::Spacebar, Base::JStick_Triangle, "check"},
    {Action::Throw, "Throw", Base::F, Base::JStick_Cancel, "hand"},
    {Action::BoxUpShelf, "Box up", Base::F, Base::JStick_Cancel, "box"},
    {Action::ExitCounter, "Leave counter", Base::F, Base::JStick_Cancel, "exit"},
    {Action::OpenCardAlbum, "Album", Base::C, Base::None, "album"},
    {Action::CloseCardAlbum, "Close album", Base::C, Base::None, "album"},
    {Action::OpenLaptop, "Laptop", Base::Tab, Base::None, "laptop"},
    {Action::CloseLaptop, "Close laptop", Base::Tab, Base::None, "laptop"},
    {Action::GoNextDay, "Next day", Base::Enter, Base::None, "moon"},
    {Action::PauseGame, "Pause", Base::Escape, Base::None, "pause"},
    {Action::MoveForward, "Walk forward", Base::W, Base::None, ""},
    {Action::MoveBackward, "Walk back", Base::S, Base::None, ""},
    {Action::MoveLeft, "Walk left", Base::A, Base::None, ""},
    {Action::MoveRight, "Walk right", Base::D, Base::None, ""},
    {Action::MoveForwardAlt, "Walk forward", Base::UpArrow, Base::None, ""},
    {Action::MoveBackwardAlt, "Walk back", Base::DownArrow, Base::None, ""},
    {Action::MoveLeftAlt, "Walk left", Base::LeftArrow, Base::None, ""},
    {Action::MoveRightAlt, "Walk right", Base::RightArrow, Base::None, ""},
    {Action::MenuConfirm, "Confirm", Base::None, Base::JStick_Confirm, ""},
    {Action::MenuBack, "Back", Base::None, Base::JStick_Cancel, ""},
};

// The argument is a pointer to a member and picks the column to read, so one loop serves both
// tables. Rows keep the order of kLines. MoveForward, for example, has key W and pad key None: it
// enters the keyboard table and is skipped for the pad's, while MenuConfirm does the reverse.
std::vector<GameActionBaseKeyData> TableOf(Base Line::*baseKey) {
    std::vector<GameActionBaseKeyData> table;
    for (const Line& line : kLines) {
        if (line.*baseKey != Base::None) table.push_back({line.term, line.action, line.*baseKey, line.icon});
    }
    return table;
}

}  // namespace

// Saved binds are matched to these two lists by position: append only.
std::vector<KeybindBaseKey> Keys() {
    // The left side names a slot and the right side the key that fills it; ReadBaseKey compares
    // the first and reads the second. Base::P bound to another key code would therefore move
    // PutItem, StoreBox, TrashDispose, Refill and RemoveChange at once. T sits at index 3, so a
    // row inserted before it would receive the key that was saved for T.
    return {
        {Base::LeftMouseClick, KeyCode::MouseLeft},
        {Base::RightMouseClick, KeyCode::MouseRight},
        {Base::P, KeyCode::P},
        {Base::T, KeyCode::T},
        {Base::R, KeyCode::R},
        {Base::Q, KeyCode::Q},
        {Base::E, KeyCode::E},
        {Base::F, KeyCode::F},
        {Base::C, KeyCode::C},
        {Base::Tab, KeyCode::Tab},
        {Base::Spacebar, KeyCode::Space},
        {Base::Enter, KeyCode::Return},
        {Base::Escape, KeyCode::Escape},
        {Base::W, KeyCode::W},
        {Base::A, KeyCode::A},
        {Base::S, KeyCode::S},
        {Base::D, KeyCode::D},
        {Base::UpArrow, KeyCode::Up},
        {Base::DownArrow, KeyCode::Down},
        {Base::LeftArrow, KeyCode::Left},
        {Base::RightArrow, KeyCode::Right},
    };
}

std::vector<KeybindBaseGamepadControl> PadButtons() {
    // The last four rows use keyboard base keys, which is how album, laptop, next day and pause
    // reach the pad. The walking keys have no row here, so by default no pad button counts as
    // walking, and DetectMode can take those actions as a sign that the keyboard is back in use.
    return {
        {Base::JStick_Confirm, Pad::X},
        {Base::JStick_Cancel, Pad::O},
        {Base::JStick_Square, Pad::Square},
        {Base::JStick_Triangle, Pad::Triangle},
        {Base::JStick_L1, Pad::L1},
        {Base::JStick_R1, Pad::R1},
        {Base::JStick_L2, Pad::L2},
        {Base::JStick_R2, Pad::R2},
        {Base::C, Pad::R3},
        {Base::Tab, Pad::Select},
        {Base::Enter, Pad::L3},
        {Base::Escape, Pad::Start},
    };
}

// MenuConfirm and MenuBack are absent from this table, so ReadAction finds no key for them.
std::vector<GameActionBaseKeyData> KeyboardActions() { return TableOf(&Line::key); }

// Holds the actions with a pad key of their own. ReadAction goes through this table before the
// keyboard's.
std::vector<GameActionBaseKeyData> GamepadActions() { return TableOf(&Line::padKey); }

}  // namespace DefaultBinds
