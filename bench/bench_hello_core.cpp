// The smallest Qt Core program: prints one line. The baseline beside which
// bench_tovelcalc measures one run of tovel-calc.

#include <QString>
#include <QTextStream>

int main()
{
    QTextStream(stdout) << QStringLiteral("TOVEL\n");
    return 0;
}
