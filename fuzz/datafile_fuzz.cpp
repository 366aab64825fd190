// libFuzzer target: any bytes given to the data-file reader must end in a
// company or a refusal, never a crash, a hang or undefined behaviour; and
// whatever company comes out must be written in a form the reader accepts.
#include "data/AppState.h"
#include "data/DataFile.h"
#include "data/DataFileCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace corvana;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const DataFileHooks hooks = [] {
        DataFileHooks h;
        h.promptUserName = [](QString& name) {
            name = QStringLiteral("Fuzz Student");
            return true;
        };
        return h;
    }();
    // Copies of one empty state share their texts, so no reading starts with
    // thousands of allocations.
    static const auto pristine = makeAppState();
    static auto state = makeAppState();
    static auto again = makeAppState();
    *state = *pristine;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = QStringLiteral("fuzz.qz4");
    if (readDataFile(bytes, path, state->company, state->run, hooks) != DataFileOpenResult::Opened)
        return 0;
    const auto storedName = encodeUserName(trimBlanks(state->company.UserName));
    if (!storedName)
        return 0; // a plain name of an old file that cannot be stored: the save refuses it
    const QByteArray written
        = writeDataFileBytes(state->company, state->run, state->company.MinutesWorked, *storedName);
    *again = *pristine;
    if (readDataFile(written, path, again->company, again->run, hooks) != DataFileOpenResult::Opened)
        std::abort(); // the writer wrote what the reader cannot read
    return 0;
}
