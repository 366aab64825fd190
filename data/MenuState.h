// The main window's menu, tool-bar and caption state as a plain value: which
// commands are enabled and shown, where the tool-bar buttons stand, their tool
// tips and captions, and the main caption. UpdateMenus, UpdateToolTips and
// SetMainCaption compute it from the company and the run; the main window
// only applies it to its actions.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace corvana
{

// One menu item, menu title or tool-bar button.
struct ControlState {
    QString caption;
    bool enabled = true;
    bool visible = true;
    bool checkable = false;
    bool checked = false;
    QString toolTip;
    int left = -1; // tool-bar buttons: left edge in twips; -1 for menu items
    int width = 0; // tool-bar buttons: width in twips

    friend bool operator==(const ControlState&, const ControlState&) = default;
};

class MenuState
{
public:
    // Every control of the main window by its name (itmSave, ToolBarOpen, mnuEdit, ...).
    QMap<QString, ControlState> controls;
    QString mainCaption;

    // The state of a control; an unknown name is added with the defaults.
    ControlState& operator[](const QString& name) { return controls[name]; }
    // The state of a known control; an unknown name answers a disabled, hidden state.
    const ControlState& at(const QString& name) const;
    bool contains(const QString& name) const { return controls.contains(name); }

    bool isEnabled(const QString& name) const { return at(name).enabled; }
    bool isVisible(const QString& name) const { return at(name).visible; }
    void setEnabled(const QString& name, bool enabled) { controls[name].enabled = enabled; }
    void setVisible(const QString& name, bool visible) { controls[name].visible = visible; }
    void setToolTip(const QString& name, const QString& tip) { controls[name].toolTip = tip; }

    // The tool-bar buttons from left to right by their left edges.
    QStringList toolBarOrder() const;

    friend bool operator==(const MenuState&, const MenuState&) = default;
};

// The sixteen tool-bar buttons in their designed order.
const QStringList& toolBarButtonNames();

// The design state of the main window before any call: Save, Save As, Find
// and Find Next disabled, Transaction Summary hidden, Display Tool Tips
// checked, everything else enabled and shown; captions, design tips and the
// designed button places.
MenuState designMenuState();

// Recomputes the enabled, shown and placed state of the data-dependent
// commands. Some items are only ever enabled here (they stay enabled once a
// company had what they need). An empty KeyFile becomes a single blank.
void UpdateMenus(CompanyData& company, const RunState& run, MenuState& menus);
// The tool tips of the "Other" and "Accts." buttons from the feature switches.
void UpdateToolTips(const CompanyData& company, MenuState& menus);
// AppTitle, then " (", the user-name label, " -- ", the file-name label and ")".
void SetMainCaption(const RunState& run, MenuState& menus);

} // namespace corvana
