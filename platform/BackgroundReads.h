// Reads that the first window of a program waits for, done on other threads
// while the main thread builds the window, and pictures read without asking
// every image plugin.
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <thread>

namespace corvana
{

// Makes a thread that runs work, as std::thread does: it throws
// std::system_error when the system cannot make one (no room for its stack,
// too many threads), std::bad_alloc when no memory is left for its state.
using ThreadStarter = std::function<std::thread(std::function<void()> work)>;
std::thread startThread(std::function<void()> work);

// Reads, once for the process and each on a thread of its own: the
// descriptions of the installed fonts, which the first text measured waits
// for, and the image plugins, which the first icon read by its contents loads
// with their libraries (the menu bar's does); then, on the fonts' thread once
// they are read, whatever else the program makes ahead for its first window
// (andThen: it runs beside the main thread, and must touch no widget). Made
// after the application object and before the first window; the main thread
// goes on, and what it asks for before a read has ended waits for it. The
// destructor waits for the threads made.
//
// A thread that cannot be made costs only time: the fonts are then read on
// the calling thread at once and andThen is left out (what it makes ahead is
// made when first needed), and the plugins load when first needed.
class FirstWindowReads
{
public:
    explicit FirstWindowReads(std::function<void()> andThen = {}, const ThreadStarter& start = startThread);
    ~FirstWindowReads();
    FirstWindowReads(const FirstWindowReads&) = delete;
    FirstWindowReads& operator=(const FirstWindowReads&) = delete;

private:
    std::thread m_fonts;
    std::thread m_imagePlugins;
};

// The picture in the file, read as its name's suffix says and by its contents
// when that fails; null when it cannot be read.
QImage readPicture(const QString& path);

} // namespace corvana
