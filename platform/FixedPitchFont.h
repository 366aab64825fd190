// The fixed-pitch font that blank-padded columns of text line up in.
#pragma once

#include <QFont>

namespace corvana
{

// The desktop's fixed-pitch font, or, when the font system's first choice
// does not report itself fixed pitch (some monospaced fonts leave their
// spacing undeclared), an installed family that does. A point size of 0
// keeps the desktop's size.
QFont fixedPitchFont(qreal pointSize = 0);

} // namespace corvana
