// The File Selection Wizard's run: the windows follow one another (the
// wizard window, the folder window, for a group the check list and the
// report type, then the report window) and hand the choices on through the
// run's state. The folder window and the report type are modal; each window
// is loaded afresh when it is shown and unloaded when the user leaves it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace corvana::dorvel
{

struct CheckerRunState;
class fileForm;
class frmFolder;
class frmMDI;
class frmRepType;
class frmSelect;

class WizardFlow : public QObject
{
    Q_OBJECT
public:
    explicit WizardFlow(frmMDI& mdi);

    frmMDI& mdi() { return m_mdi; }
    CheckerRunState& run();

    // Shows the wizard window on its key page; false when there is no answer
    // key at all (the program has been ended).
    bool start();

    fileForm* wizard() const;
    frmFolder* folderWindow() const;
    frmSelect* selectWindow() const;
    frmRepType* reportTypeDialog() const;

    // The folder window, loaded afresh and shown modally.
    void showFolderWindow();
    // The folder window leaves (nothing when it is not loaded).
    void unloadFolderWindow();
    void hideFolderWindow();

    // What the folder window leads to.
    void folderBack();
    void singleFileChosen();
    // The check list of the files found; the folders the search could not
    // open are named over it once it is up.
    void groupSearched(const QStringList& unopenedFolders = {});

    // What the check list leads to.
    void selectBack();
    void selectNext();
    // What the report type leads to: the report window checks the ticked files.
    void reportTypeChosen(bool detail);

private:
    frmMDI& m_mdi;
    QPointer<fileForm> m_wizard;
    QPointer<frmFolder> m_folder;
    QPointer<frmSelect> m_select;
    QPointer<frmRepType> m_repType;
};

// The normal start after the password: the File Selection Wizard.
void startFileWizard(frmMDI& mdi);
// The flow of a frame, when its wizard has started.
WizardFlow* wizardFlowOf(const frmMDI& mdi);

} // namespace corvana::dorvel
