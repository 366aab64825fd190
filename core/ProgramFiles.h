// Where a program finds the files that lie beside it (about text, help,
// pictures, sample charts and companies, answer keys). In the build tree and
// in a Windows-style install they share the program's own folder; an install
// into a prefix keeps the programs in bin/ and their files in share/corvana/.
#pragma once

#include <QString>

namespace corvana
{

// The folder that holds the program files, given the folder of the program
// file: that folder itself when the about text lies there, else the shared
// data folder of the install when it holds it, else the program's folder.
QString programFilesFolder(const QString& programDir);

} // namespace corvana
