// The drop-down list of a list box that shows no entry: it opens with no
// line current, so that Down takes the first line and Enter alone takes
// none. Qt's list gives itself its first line as it takes the keys, drawn
// as the one Down moves from, so that Down took the second.
#pragma once

class QComboBox;

namespace corvana
{

// The box's list opens on no line while the box shows no entry (its
// current index is -1); with an entry shown it opens on that one, as any
// list box does.
void opensWithNoLineCurrent(QComboBox* box);

} // namespace corvana
