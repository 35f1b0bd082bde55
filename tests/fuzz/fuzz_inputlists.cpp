// libFuzzer target for the readers of outside text: paddock lists, batch
// files and the quantities and escapes they lead to. Every input must end in
// a result or a refusal, never a crash or a sanitizer finding.

#include "app/core/printabletext.h"
#include "calc/core/calculationmodes.h"
#include "calc/core/paddocklist.h"
#include "cli/core/batchfile.h"
#include "cli/core/clierror.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the mode a batch is read for.
    const auto &modes = tovel::calculationModes();
    const tovel::CalculationMode &mode = modes[data[0] % modes.size()];
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QString source = QStringLiteral("fuzz.csv");

    try {
        const tovel::PaddockList list = tovel::readPaddockList(text, source);
        if (list.paddocks.empty() || list.names.size() != qsizetype(list.paddocks.size()))
            __builtin_trap(); // a list is never accepted empty or with names out of step
    } catch (const tovel::PaddockListError &e) {
        (void)tovel::escapeControlCharacters(e.message);
    }
    try {
        const tovel::BatchCases cases = tovel::readBatchCsv(text, source, mode);
        if (cases.values.size() != cases.rows.size() * cases.lineNumbers.size())
            __builtin_trap();
    } catch (const tovel::UsageError &e) {
        (void)tovel::escapeControlCharacters(e.message);
    }
    return 0;
}
