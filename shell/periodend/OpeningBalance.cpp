// The opening-balance author tool's conversion.
#include "shell/periodend/OpeningBalance.h"

#include "shell/periodend/Purges.h"

#include <algorithm>

namespace corvana
{

namespace
{

// Replaces characters from position `from` (0-based) with `with`, as far as the text reaches.
QString overwrite(QString text, int from, const QString& with)
{
    for (int i = 0; i < with.size() && from + i < text.size(); ++i)
        text[from + i] = with[i];
    return text;
}

template <int N> void overwrite(FixedText<N>& field, int from, const QString& with)
{
    field = overwrite(field.str(), from, with);
}

bool hasDigit(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}

} // namespace

OpeningBalanceOptions openingBalanceOptions(const CompanyData& company)
{
    OpeningBalanceOptions options;
    const qsizetype slash = company.ProblemHelpRef.indexOf(u'/');
    if (!trimBlanks(company.ProblemHelpRef).isEmpty() && slash >= 3) {
        options.HelpFileName = company.ProblemHelpRef.left(slash);
        options.HelpTopic = company.ProblemHelpRef.mid(slash + 1);
    }
    options.Url = company.InstructionPage;
    // A file that never named a key holds a single blank there (the menus' way
    // of saying none); the author types after it, so the boxes show names only.
    options.KeyFile = trimBlanks(company.KeyFile);
    options.ClosingKeyFile = trimBlanks(company.ClosingKeyFile);
    options.Hints = company.InstructionPageHasHints != 0;
    return options;
}

void convertToOpeningBalance(CompanyData& company, const OpeningBalanceOptions& options)
{
    company.InstructionPageHasHints = options.Hints ? Yes : No;
    company.Setup.PayrollOnly = options.PayrollOnly ? 1 : 0;
    // The checker is started with the key's name: a blank before or after it names no file.
    company.KeyFile = trimBlanks(options.KeyFile);
    company.ClosingKeyFile = trimBlanks(options.ClosingKeyFile);
    company.SavedFilePath.clear();

    if (options.DateDash) {
        const QString dashes = QStringLiteral("--");
        company.RunDate = overwrite(company.RunDate, 6, dashes);
        // A closing date that was never set ("  /  /  ") has no year to hide.
        if (hasDigit(company.ClosingDate))
            company.ClosingDate = overwrite(company.ClosingDate, 6, dashes);
        for (JournalLine& line : company.JournalLines)
            overwrite(line.Date, 0, QStringLiteral("19--"));
        for (InventoryTransaction& t : company.InventoryTransactions)
            overwrite(t.Date, 0, QStringLiteral("19--"));
        for (PayrollTransaction& t : company.PayrollTransactions)
            overwrite(t.Date, 6, dashes);
        for (DocumentKind kind : { DocSalesInvoice, DocPurchaseOrder, DocPurchaseInvoice }) {
            for (Document& document : company.documents(kind))
                overwrite(document.Date, 6, dashes);
        }
    }

    company.UserName = QStringLiteral("?");

    const QString helpFile = trimBlanks(options.HelpFileName);
    if (helpFile.isEmpty()) {
        company.ProblemHelpRef.clear();
    } else {
        const QString name = helpFile.right(4).toUpper() == QLatin1String(".HLP") ? helpFile.chopped(4) : helpFile;
        company.ProblemHelpRef = name + u'/' + trimBlanks(options.HelpTopic);
    }

    if (options.Purge)
        carryBalancesForward(company);

    company.InstructionPage = options.Url;
    if (!trimBlanks(options.Url).isEmpty() && options.Url.right(4).toUpper() != QLatin1String(".HTM"))
        company.InstructionPage += QStringLiteral(".htm");
    company.MinutesWorked = 0;
}

} // namespace corvana
