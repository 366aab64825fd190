// Help on Qt: the program's own HTML help pages shown in a help window. A map
// file in the help folder ("topics.map": lines "context file") names the page
// of each context number; a context without a page opens the contents page.
#pragma once

#include "core/Services.h"

#include <QHash>
#include <QPointer>
#include <functional>

class QTextBrowser;
class QWidget;

namespace corvana
{

class QtHelpService : public HelpService
{
public:
    // folder: where the help pages and the map lie; asked at each call, so
    // that the program folder can be settled after the service is installed.
    explicit QtHelpService(std::function<QString()> folder);
    ~QtHelpService() override;

    void showContext(int context) override;
    // Opens an HTML page at the anchor named by the keyword (the page's top
    // when it has no such anchor).
    void showKeyword(const QString& helpFile, const QString& keyword) override;

    // The page a context number opens (a full path); the contents page when
    // the map has none or the page is missing.
    QString pageForContext(int context) const;
    // The help window, once shown.
    QWidget* window() const;
    QString currentSource() const;

    static constexpr const char* ContentsPage = "index.htm";
    static constexpr const char* MapFile = "topics.map";

private:
    QHash<int, QString> readMap() const;
    void showPage(const QString& path, const QString& anchor);

    std::function<QString()> m_folder;
    QPointer<QWidget> m_window;
    QPointer<QTextBrowser> m_browser;
};

} // namespace corvana
