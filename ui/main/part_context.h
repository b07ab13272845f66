#pragma once
// What the main window gives each of its parts, and the declarations of the types it names.

class QWidget;

namespace Ui {
class mainform;
}

namespace solvarin {

class CurrentRecipe;
class MainSettings;
class ProgramFolder;
struct TKolekcja;
class WindowMessages;

// References only, to what Tmainform owns; each is valid for the window's lifetime. No pointer
// into the collection's recipes: a part asks for a recipe by position each time. Made by the
// window for the parts' constructors; a part keeps the members it needs (a const reference
// where it only reads), never the context itself.
struct PartContext {
    // The form's widgets, set up.
    Ui::mainform& ui;
    // The main window: the parent of the parts' dialogs and windows.
    QWidget& window;
    // The collection the window shows.
    TKolekcja& kolekcja;
    // Which recipe is shown, by its position.
    CurrentRecipe& current;
    // Where each kind of file lives.
    const ProgramFolder& katalog;
    // The one path of the window's message boxes.
    WindowMessages& messages;
    // The window's stored settings.
    MainSettings& settings;
};

} // namespace solvarin
