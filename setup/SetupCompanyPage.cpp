// The company information page of the Customize Accounting System window.
#include "setup/SetupCompanyPage.h"

#include "core/Names.h"
#include "data/PrintFontHelp.h"
#include "platform/AccessKeys.h"
#include "platform/FocusLoan.h"
#include "platform/NamedControl.h"
#include "shell/Shell.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace corvana
{

namespace
{

namespace setupui = controls::frmSysSetup;

// Selects the option of a group (none: every option cleared).
void selectOption(std::initializer_list<QRadioButton*> options, int chosen)
{
    // Codes are 1-based in list order, so chosen 2 checks the second option. Any code with no
    // option, such as 0, clears the whole group.
    int code = 1;
    for (QRadioButton* option : options) {
        if (code == chosen) {
            option->setChecked(true);
            return;
        }
        ++code;
    }
    // A checked auto-exclusive radio button cannot be unchecked, so exclusivity is lifted around
    // each setChecked(false) and restored after.
    for (QRadioButton* option : options) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

} // namespace

SetupCompanyPage::SetupCompanyPage(SetupHost& host, QWidget* parent)
    : SetupWindowPage(host, PageCompany, parent)
{
    auto* frame = named<QWidget>(this, setupui::fraCompany);
    m_ui.fraCompany = frame;

    auto* nameLabel = new QLabel(QStringLiteral(" Compa&ny Name"), frame);
    m_ui.txtCompanyName = named<QLineEdit>(frame, setupui::txtCompanyName);
    m_ui.txtCompanyName->setMaxLength(NameBoxLength);
    nameLabel->setBuddy(m_ui.txtCompanyName);
    auto* problemLabel = new QLabel(QStringLiteral(" Problem Name"), frame);
    m_ui.txtProblemName = named<QLineEdit>(frame, setupui::txtProblemName);
    m_ui.txtProblemName->setMaxLength(NameBoxLength);
    auto* departmentsLabel = new QLabel(QStringLiteral(" Departments"), frame);
    m_ui.cmboDepartments = named<QComboBox>(frame, setupui::cmboDepartments);
    // Index 0 is the no-departments entry, the one an unknown value falls back to.
    m_ui.cmboDepartments->addItems({ QString(DepartmentsNone), QStringLiteral("2"), QStringLiteral("3") });

    // Each group's members are reparented into its box. Auto-exclusive radios are exclusive among
    // siblings, so this is what makes each group its own set of choices.
    const auto group = [frame](const QString& title, std::initializer_list<QWidget*> members) {
        auto* box = new QGroupBox(title, frame);
        auto* column = new QVBoxLayout(box);
        for (QWidget* member : members) {
            member->setParent(box);
            column->addWidget(member);
        }
        return box;
    };
    m_ui.optSoleProprietor
        = named<QRadioButton>(frame, setupui::optSoleProprietor, QStringLiteral("Sole Proprietorship"));
    m_ui.optPartnership
        = named<QRadioButton>(frame, setupui::optPartnership, QStringLiteral("Partnership Equal Distribution"));
    m_ui.optPart2 = named<QRadioButton>(frame, setupui::optPart2, QStringLiteral("Partnership Unequal Distribution"));
    m_ui.optCorporation = named<QRadioButton>(frame, setupui::optCorporation, QStringLiteral("Corporation"));
    auto* organisation = group(QStringLiteral("&Business Organization"),
        { m_ui.optSoleProprietor, m_ui.optPartnership, m_ui.optPart2, m_ui.optCorporation });
    m_ui.optServiceBusiness
        = named<QRadioButton>(frame, setupui::optServiceBusiness, QStringLiteral("Service Business"));
    m_ui.optMerchandiseBusiness
        = named<QRadioButton>(frame, setupui::optMerchandiseBusiness, QStringLiteral("Merchandising Business"));
    m_ui.optCGS = named<QRadioButton>(frame, setupui::optCGS, QStringLiteral("Merchandising Bus. with CGS Account"));
    auto* businessType = group(
        QStringLiteral("&Type of Business"), { m_ui.optServiceBusiness, m_ui.optMerchandiseBusiness, m_ui.optCGS });
    m_ui.optMonthYear = named<QRadioButton>(frame, setupui::optMonthYear, QStringLiteral("Report by Month and Year"));
    m_ui.optFiscalPeriod
        = named<QRadioButton>(frame, setupui::optFiscalPeriod, QStringLiteral("Report by Fiscal Period"));
    auto* statement = group(QStringLiteral("&Income Statement"), { m_ui.optMonthYear, m_ui.optFiscalPeriod });
    m_ui.optActSys[0] = setupNamedAt<QRadioButton>(frame, setupui::optActSys, 0, QStringLiteral("Standard"));
    m_ui.optActSys[1] = setupNamedAt<QRadioButton>(frame, setupui::optActSys, 1, QStringLiteral("Voucher"));
    auto* system = group(QStringLiteral("&Accounting System"), { m_ui.optActSys[0], m_ui.optActSys[1] });
    m_ui.chkChecks[0]
        = setupNamedAt<QCheckBox>(frame, setupui::chkChecks, 0, QStringLiteral("Accounts Payable Checks"));
    m_ui.chkChecks[1] = setupNamedAt<QCheckBox>(frame, setupui::chkChecks, 1, QStringLiteral("Payroll Checks"));
    auto* checks = group(QStringLiteral("Com&puter Checks"), { m_ui.chkChecks[0], m_ui.chkChecks[1] });
    m_ui.invCostFifo = named<QRadioButton>(frame, setupui::invCostFifo, QStringLiteral("FIFO"));
    m_ui.invCostLifo = named<QRadioButton>(frame, setupui::invCostLifo, QStringLiteral("LIFO"));
    m_ui.invCostAverage = named<QRadioButton>(frame, setupui::invCostAverage, QStringLiteral("Average Cost"));
    m_ui.frmInvCost
        = group(QStringLiteral("Inventory Costing"), { m_ui.invCostFifo, m_ui.invCostLifo, m_ui.invCostAverage });
    // The lambda creates its box without a name, so the costing frame is named here. It starts
    // hidden until the business type shows it.
    m_ui.frmInvCost->setObjectName(setupui::frmInvCost);
    m_ui.frmInvCost->hide();

    // The features, with the drills box and the voluntary deductions inside.
    auto* features = new QGroupBox(QStringLiteral("&Features"), frame);
    auto* featureColumn = new QVBoxLayout(features);
    static const char16_t* const featureCaptions[] = { u" Fixed Assets", u" Payroll", u" Inventory", u" Budgeting" };
    for (int i = 0; i < 4; ++i) {
        m_ui.chkFeatures[static_cast<size_t>(i)]
            = setupNamedAt<QCheckBox>(features, setupui::chkFeatures, i, QString::fromUtf16(featureCaptions[i]));
        featureColumn->addWidget(m_ui.chkFeatures[static_cast<size_t>(i)]);
    }
    m_ui.chkDrills = named<QCheckBox>(features, setupui::chkDrills, QStringLiteral(" Accounting Drills"));
    featureColumn->addWidget(m_ui.chkDrills);
    m_ui.frVoluntary = named<QGroupBox>(features, setupui::frVoluntary, QStringLiteral("&Voluntary Deductions"));
    auto* deductions = new QVBoxLayout(m_ui.frVoluntary);
    for (int i = 0; i < 3; ++i) {
        m_ui.txtVolDed[static_cast<size_t>(i)] = setupNamedAt<QLineEdit>(m_ui.frVoluntary, setupui::txtVolDed, i);
        deductions->addWidget(m_ui.txtVolDed[static_cast<size_t>(i)]);
    }
    featureColumn->addWidget(m_ui.frVoluntary);
    featureColumn->addStretch(1);

    m_ui.cmdOk = setupButton(frame, setupui::cmdOk, QStringLiteral("&OK"));
    m_ui.cmdInfoCancel = setupButton(frame, setupui::cmdInfoCancel, QStringLiteral("&Close"));
    m_ui.cmdHelp = setupButton(frame, setupui::cmdHelp, QStringLiteral("&Help"));
    // The help button carries the indexed name with index 0.
    m_ui.cmdHelp->setObjectName(setupIndexedName(setupui::cmdHelp, 0));

    auto* names = new QGridLayout;
    names->addWidget(nameLabel, 0, 0);
    names->addWidget(m_ui.txtCompanyName, 0, 1);
    names->addWidget(problemLabel, 1, 0);
    names->addWidget(m_ui.txtProblemName, 1, 1);
    names->addWidget(departmentsLabel, 2, 0);
    names->addWidget(m_ui.cmboDepartments, 2, 1, Qt::AlignLeft);
    // The name box is at least two-thirds the width of NameBoxLength + 2 wide letters.
    m_ui.txtCompanyName->setMinimumWidth(fontMetrics().horizontalAdvance(QString(NameBoxLength + 2, u'W')) * 2 / 3);

    auto* left = new QVBoxLayout;
    left->addLayout(names);
    left->addWidget(organisation);
    left->addWidget(businessType);
    left->addStretch(1);
    auto* middle = new QVBoxLayout;
    middle->addWidget(statement);
    middle->addWidget(system);
    middle->addWidget(checks);
    middle->addWidget(m_ui.frmInvCost);
    middle->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addWidget(features);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addLayout(columns);
    frameLayout->addLayout(setupButtonRow({ m_ui.cmdOk, m_ui.cmdInfoCancel, m_ui.cmdHelp }));
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->addWidget(frame);
    // What the features and the business type hide keeps its room, so that
    // ticking a feature moves nothing under the pointer.
    for (QWidget* hidden : { static_cast<QWidget*>(m_ui.frmInvCost), static_cast<QWidget*>(m_ui.frVoluntary),
             static_cast<QWidget*>(m_ui.chkChecks[1]) }) {
        QSizePolicy policy = hidden->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        hidden->setSizePolicy(policy);
    }

    // Edits: whatever the OK would store counts as a change, so that leaving
    // the page asks about it.
    for (QLineEdit* box :
        { m_ui.txtCompanyName, m_ui.txtProblemName, m_ui.txtVolDed[0], m_ui.txtVolDed[1], m_ui.txtVolDed[2] })
        connect(box, &QLineEdit::textEdited, this, [this] { state().CompanyChanged = -1; });
    // clicked fires on user action and not on setChecked, so showCompany's own changes never mark
    // the page.
    for (QAbstractButton* choice :
        std::initializer_list<QAbstractButton*> { m_ui.optSoleProprietor, m_ui.optPartnership, m_ui.optPart2,
            m_ui.optCorporation, m_ui.chkChecks[0], m_ui.chkChecks[1], m_ui.optActSys[0], m_ui.optActSys[1],
            m_ui.invCostFifo, m_ui.invCostLifo, m_ui.invCostAverage, m_ui.chkDrills })
        connect(choice, &QAbstractButton::clicked, this, [this] { state().CompanyChanged = -1; });
    // The business type options pass codes 1 to 3 in the order service, merchandising,
    // merchandising with CGS, the same codes readCompany reads.
    const std::array<QRadioButton*, 3> types { m_ui.optServiceBusiness, m_ui.optMerchandiseBusiness, m_ui.optCGS };
    for (int i = 0; i < 3; ++i)
        connect(types[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { businessTypeClicked(i + 1); });
    // The income statement basis is kept on the page copy as well as in the radio buttons.
    connect(m_ui.optMonthYear, &QRadioButton::clicked, this, [this] {
        m_company.StatementBasis = 1;
        state().CompanyChanged = -1;
    });
    connect(m_ui.optFiscalPeriod, &QRadioButton::clicked, this, [this] {
        m_company.StatementBasis = 2;
        state().CompanyChanged = -1;
    });
    // Feature boxes pass their 0-based index: 0 fixed assets, 1 payroll, 2 inventory, 3 budgeting.
    for (int i = 0; i < 4; ++i)
        connect(m_ui.chkFeatures[static_cast<size_t>(i)], &QCheckBox::clicked, this, [this, i] { featureClicked(i); });
    connect(m_ui.cmdOk, &QPushButton::clicked, this, &SetupCompanyPage::cmdOk_Click);
    connect(m_ui.cmdInfoCancel, &QPushButton::clicked, this, &SetupCompanyPage::cmdInfoCancel_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, [] { ShowHelp(setupPageHelp(PageCompany)); });
}

void SetupCompanyPage::activated()
{
    // Refilling comes first so the focus move sees the options as just shown. Passing true lets
    // the page's last focused widget stand in when focus lies elsewhere.
    showRecorded();
    keysToShownOption(true);
}

void SetupCompanyPage::showRecorded()
{
    // The costing frame follows the stored business type (3 only) before the fill; showCompany
    // then sets it again from the page's own flag.
    m_ui.frmInvCost->setVisible(shell().company().Setup.BusinessTypeCode == 3);
    fillCompany();
    keysToShownOption(false);
}

void SetupCompanyPage::keysToShownOption(bool entering)
{
    // With focus outside the page, entering falls back to the page's last focused widget;
    // otherwise nothing moves.
    QWidget* keys = QApplication::focusWidget();
    if (!keys || !isAncestorOf(keys))
        keys = entering ? lastFocusIn(this) : nullptr;
    auto* left = qobject_cast<QRadioButton*>(keys);
    // Only an unchecked radio inside the page hands focus to its group's ticked option. After a
    // refill, keyboard focus therefore does not stay on an option that is no longer chosen.
    if (!left || left->isChecked() || !isAncestorOf(left))
        return;
    if (QAbstractButton* ticked = tickedOption(left))
        ticked->setFocus(Qt::OtherFocusReason);
}

void SetupCompanyPage::entering()
{
    host().useDefaultButton(m_ui.cmdOk);
}

void SetupCompanyPage::shown()
{
    m_ui.fraCompany->show();
    focusIfPossible(m_ui.txtCompanyName);
    host().useCancelButton(m_ui.cmdInfoCancel);
}

void SetupCompanyPage::hideFrame()
{
    m_ui.fraCompany->hide();
}

void SetupCompanyPage::focusLeaving(const QObject* watched)
{
    // Leaving the departments list is when its choice is processed.
    if (watched == m_ui.cmboDepartments)
        departmentsLeft();
}

void SetupCompanyPage::fillCompany()
{
    // fillCompanyPage works on what the page shows, together with the stored company and run
    // state.
    CompanyPage page = readCompany();
    fillCompanyPage(shell().company(), shell().run(), page);
    // A stored name longer than the box usually takes is shown whole.
    m_ui.txtCompanyName->setMaxLength(nameBoxLength(page.companyName));
    m_ui.txtProblemName->setMaxLength(nameBoxLength(page.problemName));
    showCompany(page);
}

CompanyPage SetupCompanyPage::readCompany() const
{
    // Starting from the copy carries every field without a widget, such as the statement basis and
    // the visibility flags.
    CompanyPage p = m_company;
    p.companyName = m_ui.txtCompanyName->text();
    p.problemName = m_ui.txtProblemName->text();
    p.departments = m_ui.cmboDepartments->currentText();
    // Organisation codes do not follow screen order: Corporation is 3 and the unequal partnership
    // 4. A group with nothing checked reads as 0.
    p.organization = m_ui.optSoleProprietor->isChecked() ? 1
        : m_ui.optPartnership->isChecked()               ? 2
        : m_ui.optCorporation->isChecked()               ? 3
        : m_ui.optPart2->isChecked()                     ? 4
                                                         : 0;
    p.businessType = m_ui.optServiceBusiness->isChecked() ? 1
        : m_ui.optMerchandiseBusiness->isChecked()        ? 2
        : m_ui.optCGS->isChecked()                        ? 3
                                                          : 0;
    p.statementOption = m_ui.optMonthYear->isChecked() ? 1 : m_ui.optFiscalPeriod->isChecked() ? 2 : 0;
    p.systemOption = m_ui.optActSys[0]->isChecked() ? 1 : m_ui.optActSys[1]->isChecked() ? 2 : 0;
    for (size_t i = 0; i < 2; ++i)
        p.checks[i] = m_ui.chkChecks[i]->isChecked() ? 1 : 0;
    p.costing = m_ui.invCostFifo->isChecked() ? 1
        : m_ui.invCostLifo->isChecked()       ? 2
        : m_ui.invCostAverage->isChecked()    ? 3
                                              : 0;
    for (size_t i = 0; i < 4; ++i)
        p.features[i] = m_ui.chkFeatures[i]->isChecked() ? 1 : 0;
    p.drills = m_ui.chkDrills->isChecked() ? 1 : 0;
    for (size_t i = 0; i < 3; ++i)
        p.deductions[i] = m_ui.txtVolDed[i]->text();
    return p;
}

void SetupCompanyPage::showCompany(const CompanyPage& p)
{
    // The copy is taken before the widgets are set, so a later readCompany sees these values for
    // fields without widgets.
    m_company = p;
    m_ui.txtCompanyName->setText(p.companyName);
    m_ui.txtProblemName->setText(p.problemName);
    // A departments value not in the list shows the no-departments entry.
    m_ui.cmboDepartments->setCurrentIndex(std::max(0, m_ui.cmboDepartments->findText(p.departments)));
    // The organisation options in the order of their codes (1, 2, 3, 4).
    selectOption({ m_ui.optSoleProprietor, m_ui.optPartnership, m_ui.optCorporation, m_ui.optPart2 }, p.organization);
    selectOption({ m_ui.optServiceBusiness, m_ui.optMerchandiseBusiness, m_ui.optCGS }, p.businessType);
    selectOption({ m_ui.optMonthYear, m_ui.optFiscalPeriod }, p.statementOption);
    selectOption({ m_ui.optActSys[0], m_ui.optActSys[1] }, p.systemOption);
    selectOption({ m_ui.invCostFifo, m_ui.invCostLifo, m_ui.invCostAverage }, p.costing);
    for (size_t i = 0; i < 2; ++i)
        m_ui.chkChecks[i]->setChecked(p.checks[i] != 0);
    for (size_t i = 0; i < 4; ++i)
        m_ui.chkFeatures[i]->setChecked(p.features[i] != 0);
    m_ui.chkDrills->setChecked(p.drills != 0);
    for (size_t i = 0; i < 3; ++i)
        m_ui.txtVolDed[i]->setText(p.deductions[i]);
    m_ui.frmInvCost->setVisible(p.costingShown);
    m_ui.frVoluntary->setVisible(p.deductionsShown);
    m_ui.chkChecks[1]->setVisible(p.payrollChecksShown);
}

void SetupCompanyPage::businessTypeClicked(int type)
{
    CompanyPage page = readCompany();
    // chooseBusinessType adjusts the page as read. The page is then marked changed and shown
    // whole, so its options and frames follow the new type.
    chooseBusinessType(shell().company(), shell().run(), page, type);
    state().CompanyChanged = -1;
    showCompany(page);
}

void SetupCompanyPage::featureClicked(int box)
{
    CompanyPage page = readCompany();
    // The member shares its name with the free function, hence the namespace qualifier. With a
    // warning, the departments list is reset to its first entry after the page is shown.
    const QString warning = corvana::featureClicked(page, box);
    showCompany(page);
    if (!warning.isEmpty()) {
        shell().message(warning, MsgIcon::Warning);
        m_ui.cmboDepartments->setCurrentIndex(0);
    }
    state().CompanyChanged = -1;
}

void SetupCompanyPage::departmentsLeft()
{
    // Warning boxes and setFocus move focus, which can report the list as left again. The flag
    // keeps such a nested call from running.
    if (m_leavingDepartments)
        return;
    m_leavingDepartments = true;
    CompanyPage page = readCompany();
    const DepartmentsLeft left = leaveDepartments(shell().company(), shell().run(), page);
    for (int i = 0; i < left.warnings.size(); ++i) {
        shell().message(left.warnings[i], MsgIcon::Warning);
        // Only the first warning puts focus back on the list, and only when leaveDepartments asked
        // for it.
        if (i == 0 && left.refocus)
            m_ui.cmboDepartments->setFocus();
    }
    // Only the departments value is taken back from the processed page, into both the list and the
    // copy.
    m_ui.cmboDepartments->setCurrentIndex(std::max(0, m_ui.cmboDepartments->findText(page.departments)));
    m_company.departments = page.departments;
    m_leavingDepartments = false;
}

bool SetupCompanyPage::cmdOk_Click()
{
    CompanyData& company = shell().company();
    // Warnings are shown whether or not the store went through.
    const DocumentPlan costing = storeCompanyPage(company, shell().run(), readCompany());
    for (const QString& warning : costing.Warnings)
        shell().message(warning, MsgIcon::Warning);
    if (!costing.ready()) {
        // Nothing is stored: the page keeps what it shows and its mark, and
        // stays, whether its OK or its question's Yes stored it.
        shell().message(costing.Message, MsgIcon::Warning);
        // Focus goes to whichever costing method is checked.
        for (QRadioButton* method : { m_ui.invCostFifo, m_ui.invCostLifo, m_ui.invCostAverage }) {
            if (method->isChecked())
                focusIfPossible(method);
        }
        state().CompanyChanged = -1;
        return false;
    }
    // What is recorded is what the company question's No comes back to (a
    // method recorded here has re-costed the books, too).
    state().snapshot = SetupSnapshot::take(company);
    state().CompanyChanged = 0;
    // When the store comes from the close prompt, the page stays put; the switch to classification
    // happens only for a direct OK.
    if (state().StoringFromPrompt)
        return true;
    host().switchPage(PageClassify);
    host().selectPage(PageClassify);
    shell().updateMenus();
    // The tax tables tab is enabled only after a successful direct OK.
    host().enableTaxTablesTab();
    return true;
}

bool SetupCompanyPage::closing()
{
    return host().closeQuestion(PageCompany);
}

void SetupCompanyPage::cmdInfoCancel_Click()
{
    host().closeWindow();
}

} // namespace corvana
