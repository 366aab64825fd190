// The checker, the calculator, the browser page and the problem's help page.
#include "shell/OutsidePrograms.h"

#include "core/Services.h"
#include "data/FixedText.h"

#include <QDir>
#include <QFileInfo>

namespace corvana
{

// Refuses empty, "." and "..", any name containing "..", control characters (below 0x20 and 0x7F),
// path separators and the listed shell characters, and names with leading or trailing blanks. For
// example "lesson3.htm" passes, while "a..b", "sub/x.htm" and " key" fail.
bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        return false;
    if (name.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F)
            return false;
        switch (u) {
        case u'/':
        case u'\\':
        case u':':
        case u'*':
        case u'?':
        case u'"':
        case u'<':
        case u'>':
        case u'|':
        case u'$':
        case u'`':
        case u';':
        case u'&':
            return false;
        default:
            break;
        }
    }
    // A name like "key " passes every character check but differs from its trimmed form, so it is
    // refused here.
    return name.trimmed() == name;
}

bool isCheckerKeyName(const QString& name)
{
    // A plain name such as "-style" is still refused here because it starts with "-".
    return isPlainFileName(name) && !name.startsWith(u'-');
}

QString checkerKey(const CompanyData& company)
{
    // The company counts as closed when find answers a positive value for a journal line whose
    // reference is exactly "Clo.Ent."; the reference is compared untrimmed.
    const bool closed
        = company.JournalLines.find([](const JournalLine& line) { return line.Reference.view() == u"Clo.Ent."; }) > 0;
    const QString closingKey = trimBlanks(company.ClosingKeyFile);
    // The closing key is used only when it is longer than 4 characters, so a 4-character name such
    // as "k.dk" falls back to KeyFile even after closing.
    if (closed && closingKey.size() > 4)
        return closingKey;
    return trimBlanks(company.KeyFile);
}

CheckerLaunch checkerLaunch(const QString& programFolder, const QString& key, const QString& dataFilePath)
{
#ifdef Q_OS_WIN
    const QString program = programFolder + QStringLiteral("/dorvel.exe");
#else
    const QString program = programFolder + QStringLiteral("/dorvel");
#endif
    // Key and path travel as one argument joined by "|": key "k1.dat" and path "/home/u/p1.dat"
    // give "k1.dat|/home/u/p1.dat". On Windows the program name gets ".exe".
    return CheckerLaunch { program, { key + u'|' + dataFilePath } };
}

const QStringList& calculatorPrograms()
{
    // Built once, on the first call; startCalculator tries the names in this order.
    static const QStringList names { QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
        QStringLiteral("galculator"), QStringLiteral("mate-calc"), QStringLiteral("qalculate-gtk"),
        QStringLiteral("xcalc") };
    return names;
}

namespace
{
bool isHtmlPage(const QString& name)
{
    const QString lower = name.toLower();
    // Compares in lower case, so "Page.HTM" also counts as a page.
    return lower.endsWith(QStringLiteral(".htm")) || lower.endsWith(QStringLiteral(".html"));
}
} // namespace

QString browserPage(const CompanyData& company, const RunState& run, const QString& currentFolder)
{
    const QString page = trimBlanks(company.InstructionPage);
    // When no page is named, the home page in the program folder is used without any name check.
    if (page.isEmpty())
        return run.ProgramFolder + QStringLiteral("/qzhome.htm");
    // An empty result is the refusal that openBrowserPage turns into a warning.
    if (!isPlainFileName(page) || !isHtmlPage(page))
        return {};
    // Matched case-insensitively through toUpper; this is the only named page served from the
    // program folder.
    if (page.toUpper() == QStringLiteral("DEMONSTRATION.HTM"))
        return run.ProgramFolder + u'/' + page;
    QString folder = run.TempFolder;
    // A blank temp folder falls back to currentFolder. A separator is added only when the folder
    // ends in neither kind, so "/tmp/q" and "lesson.htm" give "/tmp/q/lesson.htm".
    if (trimBlanks(folder).isEmpty())
        folder = currentFolder;
    if (!folder.endsWith(u'/') && !folder.endsWith(u'\\'))
        folder += u'/';
    return folder + page;
}

ProblemHelp problemHelp(const CompanyData& company, const RunState& run)
{
    const QString ref = trimBlanks(company.ProblemHelpRef);
    // The reference splits at its first slash: "ch3/Depreciation" gives name "ch3" and keyword
    // "Depreciation". With no slash there is nothing to show.
    const qsizetype slash = ref.indexOf(u'/');
    if (slash < 0)
        return {};
    const QString name = ref.left(slash);
    const QString keyword = ref.mid(slash + 1);
    if (trimBlanks(name).isEmpty())
        return {};
    // named is always name + ".htm", even when the ".html" copy is the one found.
    const ProblemHelp missing { QString(), keyword, name + QStringLiteral(".htm") };
    // A name that is not a plain file name is never looked up, but it is still reported as
    // missing.
    if (!isPlainFileName(name))
        return missing;
    QStringList folders;
    // Native separators are converted first so the folder of a Windows path is found too. A data
    // path without any slash adds no folder, so only the program folder is searched.
    const QString normal = QDir::fromNativeSeparators(run.DataFilePath);
    if (normal.contains(u'/'))
        folders.append(normal.left(normal.lastIndexOf(u'/')));
    folders.append(run.ProgramFolder);
    for (const QString& folder : folders) {
        // In each folder ".htm" is tried before ".html", and the data file's folder comes before
        // the program folder.
        for (const char* extension : { ".htm", ".html" }) {
            const QString candidate = folder + u'/' + name + QString::fromLatin1(extension);
            if (QFileInfo(candidate).isFile())
                return ProblemHelp { candidate, keyword, name + QStringLiteral(".htm") };
        }
    }
    return missing;
}

QString problemHelpMissing(const QString& named)
{
    return QStringLiteral("The problem's help page ") + named + QStringLiteral(" could not be found.");
}

void showProblemHelp(const CompanyData& company, const RunState& run)
{
    const ProblemHelp problem = problemHelp(company, run);
    // There are three outcomes: a found page opens at its keyword, a named but absent page gives
    // the message, and an empty named (no slash or blank name) shows nothing.
    if (!problem.page.isEmpty())
        help().showKeyword(problem.page, problem.keyword);
    else if (!problem.named.isEmpty())
        showMessage(run.AppTitle, problemHelpMissing(problem.named), MsgIcon::Information, MsgButtons::Ok);
}

bool startChecker(const CompanyData& company, const RunState& run)
{
    const QString key = checkerKey(company);
    if (!isCheckerKeyName(key)) {
        showMessage(run.AppTitle,
            QStringLiteral("The answer key named in this file is not a plain file name, so the solution "
                           "checker was not started."),
            MsgIcon::Warning, MsgButtons::Ok);
        return false;
    }
    // The checker is looked for in run.ProgramFileFolder, not in run.ProgramFolder.
    const CheckerLaunch launch = checkerLaunch(run.ProgramFileFolder, key, run.DataFilePath);
    // The result of startDetached is not examined, so true means only that the launch was
    // requested.
    launcher().startDetached(launch.program, launch.arguments);
    return true;
}

bool startCalculator(const RunState& run)
{
    // Only the first program found on the path is tried. If it neither runs nor starts, the loop
    // stops and the message is shown without trying later names.
    for (const QString& name : calculatorPrograms()) {
        const QString program = launcher().findProgram(name);
        if (program.isEmpty())
            continue;
        // A calculator that is already running counts as success, and no second copy is started.
        if (launcher().isRunning(program))
            return true;
        if (launcher().startDetached(program, {}))
            return true;
        break;
    }
    showMessage(run.AppTitle, CalculatorMissing, MsgIcon::None, MsgButtons::Ok);
    return false;
}

bool openBrowserPage(const CompanyData& company, const RunState& run, const QString& currentFolder)
{
    const QString page = browserPage(company, run, currentFolder);
    if (page.isEmpty()) {
        showMessage(run.AppTitle,
            QStringLiteral("The instruction page named in this file is not a plain .htm or .html file name, "
                           "so it was not opened."),
            MsgIcon::Warning, MsgButtons::Ok);
        return false;
    }
    // A page that passed the name checks can still fail to open, for example when the file is
    // missing; that case gets its own message naming the path.
    if (launcher().openDocument(page))
        return true;
    showMessage(run.AppTitle, browserPageNotOpened(page), MsgIcon::Warning, MsgButtons::Ok);
    return false;
}

QString browserPageNotOpened(const QString& page)
{
    return QStringLiteral("The page ") + page
        + QStringLiteral(" could not be opened.  It may be missing, or no web browser may be installed to show it.");
}

} // namespace corvana
