// libFuzzer target: any bytes given to the data-file reader must end in a
// company or a refusal, never a crash, a hang or undefined behaviour; and
// whatever company comes out must be written in a form the reader accepts.
#include "checker/CheckerFiles.h"
#include "data/AppState.h"
#include "data/DataFile.h"
#include "data/DataFileCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace corvana;

namespace
{

bool readable(ParseOutcome outcome)
{
    return outcome == ParseOutcome::Opened || outcome == ParseOutcome::NeedsUserName;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Copies of one empty company share their texts, so no reading starts
    // with thousands of allocations.
    static const CompanyData pristine;
    ParseOptions options;
    options.base = &pristine;
    options.fileName = QStringLiteral("fuzz.qz4");
    options.today = QDate(2008, 3, 15);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The checker's readings of the same bytes: an answer key's and a student's.
    ParseOptions keyOptions = options;
    keyOptions.checker = CheckerReading::AnswerKey;
    parseCompanyFile(bytes, keyOptions);
    dorvel::readStudentBytes(options.fileName, bytes, options.today);
    ParsedCompany parsed = parseCompanyFile(bytes, options);
    if (!readable(parsed.outcome))
        return 0;
    CompanyData& company = *parsed.company;
    if (parsed.outcome == ParseOutcome::NeedsUserName)
        company.UserName = QStringLiteral("Fuzz Student");
    const auto storedName = encodeUserName(trimBlanks(company.UserName));
    if (!storedName)
        return 0; // a plain name of an old file that cannot be stored: the save refuses it
    const RunState run;
    const QByteArray written = writeDataFileBytes(company, run, company.MinutesWorked, *storedName);
    if (!readable(parseCompanyFile(written, options).outcome))
        std::abort(); // the writer wrote what the reader cannot read
    return 0;
}
