// Reading a hostile workbook: half a megabyte packed, a sheet that inflates to 150 MB of cells, which
// the reader refuses at its 200 MB cap. Reported: the process's peak resident memory once the read
// has been refused (the sheet is read as it inflates, so the peak should stay near the cap, not at the
// inflated sheet plus its rows).
#include "platform/xlsx.h"

#include <benchmark/benchmark.h>
#include <quazip.h>
#include <quazipfile.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/resource.h>

namespace {

QString libroInflado(const QString& path, qint64 bytes)
{
    QuaZip zip(path);
    zip.open(QuaZip::mdCreate);
    QuaZipFile f(&zip);
    f.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("xl/worksheets/sheet1.xml")));
    f.write("<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>");
    const QByteArray fila = "<row><c t=\"inlineStr\"><is><t>" + QByteArray(200, 'x') + "</t></is></c></row>";
    for (qint64 escrito = 0; escrito < bytes; escrito += fila.size()) f.write(fila);
    f.write("</sheetData></worksheet>");
    f.close();
    zip.close();
    return path;
}

double picoMB()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024.0;
}

void BM_HojaInflada(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = libroInflado(dir.filePath(QStringLiteral("inflado.xlsx")), 150LL * 1024 * 1024);
    const double antes = picoMB();
    QString error;
    for (auto _ : state) {
        const auto filas = platform::readXlsx(path, &error);
        benchmark::DoNotOptimize(filas.size());
    }
    state.counters["packed_KB"] = double(QFileInfo(path).size()) / 1024.0;
    state.counters["peak_before_MB"] = antes;
    state.counters["peak_MB"] = picoMB();
    state.SetLabel(error.left(80).toStdString());
}
BENCHMARK(BM_HojaInflada)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
