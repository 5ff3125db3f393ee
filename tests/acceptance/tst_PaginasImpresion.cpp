// Every print format code through every way an invoice is printed (after sale, the invoicing run, the
// cash desk, the invoice query's reprint and its certified reprint, the reprint chooser, re-invoicing),
// with the program's own layouts, the run's FEL certifier simulator and the demo company's invoice
// FELO-40. What each case told the user, which documents it sent and which previews it opened are
// written to a log; with MV_SCREENSHOT_DIR set, the log and every document as a PDF file go to
// <MV_SCREENSHOT_DIR>/paginas, to compare one build's pages with another's.
#include "acceptance/camino.h"
#include "invoicing/impresioncaja.h"
#include "print/report/output.h"
#include "print/report/preview.h"
#include "print/report/report.h"
#include "printing/formatosfacturas.h"
#include "printing/impresionfacturas.h"
#include "printing/impresionrefacturacion.h"
#include "reprint/frmcon_facturasimprimir.h"
#include "reprint/reimpresionfacturas.h"

#include <QtTest>

namespace {

const QString kSerie = QStringLiteral("FELO");
const int kNumero = 40;

QList<int> codigos()
{
    QList<int> c;
    for (int f = 1; f <= 44; ++f) c << f;
    for (int f = 50; f <= 70; ++f) c << f;
    c << 80 << 90 << 91 << 92 << 98 << 99 << 100 << 101 << 102 << 103 << 104 << 105 << 109 << 110 << 111 << 112 << 113 << 114 << 115
      << 125 << 150;
    for (int f = 247; f <= 260; ++f) c << f;
    c << 300 << 301 << 302 << 304 << 310 << 311 << 9999 << 10000;
    return c;
}

}  // namespace

class tst_PaginasImpresion : public QObject {
    Q_OBJECT
    camino::Camino c;
    QString salida;
    QStringList log;

    void formato(int codigo)
    {
        empresademo::sql(QStringLiteral("UPDATE series_facturas SET formato = %1 WHERE serie = '%2' RETURNING 1").arg(codigo).arg(kSerie));
        empresademo::sql(QStringLiteral("UPDATE facturas_enc SET formato = %1 WHERE serie = '%2' AND numero = %3 RETURNING 1")
                             .arg(codigo)
                             .arg(kSerie)
                             .arg(kNumero));
    }

    // What one case left: its boxes, its documents (renamed after the case) and its previews as PDF files.
    void anotar(const QString& caso)
    {
        QStringList linea{caso};
        for (const auto& b : c.messages.boxes)
            linea << QStringLiteral("[%1|%2|%3]").arg(b.title, b.isInput ? b.prompt : b.text).arg(int(b.icon));
        int k = 0;
        for (const QFileInfo& f : QDir(c.pdfs.path()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed)) {
            const QString nombre = QStringLiteral("%1_%2.pdf").arg(caso).arg(++k);
            QFile::rename(f.absoluteFilePath(), QDir(salida).filePath(nombre));
            linea << QStringLiteral("doc:") + f.fileName().section(QLatin1Char('-'), 0, 0);
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* p = qobject_cast<print::report::PreviewWindow*>(w); p && p->isVisible()) {
                const QString nombre = QStringLiteral("%1_vista%2.pdf").arg(caso).arg(++k);
                print::report::exportPdf(p->report()->pages(), QDir(salida).filePath(nombre));
                linea << QStringLiteral("vista:") + p->report()->name();
                p->close();
            } else if (w->isVisible() && w->objectName() == QLatin1String("frmCon_FacturasImprimir")) {
                linea << QStringLiteral("ventana:frmCon_FacturasImprimir");
                w->close();
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        log << linea.join(QLatin1Char(' '));
        c.messages.clear();
        c.messages.inputs.clear();
    }

private slots:
    void initTestCase()
    {
        c.abrir();
        camino::Camino::felEnSimulador();
        c.imprimirEnPdf();
        const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        salida = carpeta.isEmpty() ? c.ajustes.filePath(QStringLiteral("paginas")) : QDir(carpeta).filePath(QStringLiteral("paginas"));
        QDir(salida).removeRecursively();
        QDir().mkpath(salida);
        // The reprint prints under the invoice's own code, which a certified invoice keeps sealed.
        empresademo::sql(QStringLiteral("ALTER TABLE facturas_enc DISABLE TRIGGER facturas_enc_sello"));
        c.entrar(QStringLiteral("admin"));
    }

    void cleanupTestCase()
    {
        QFile f(QDir(salida).filePath(QStringLiteral("paginas.log")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(log.join(QLatin1Char('\n')).toUtf8() + '\n');
        f.close();
        camino::Camino::cerrar();
    }

    void everyCodeInEverySituation()
    {
        ui::Ventana consulta;
        consulta.show();
        for (int codigo : codigos()) {
            formato(codigo);
            const QString n = QString::number(codigo);
            ImpresionFacturas::ImprimirFactura(kSerie, kNumero, {true});
            anotar(QStringLiteral("corrida_") + n);
            FormatosFacturas::ImprimirFactura(kSerie, kNumero, 0, 1, 0);
            anotar(QStringLiteral("postventa_") + n);
            ImpresionCaja::ImprimirFactura(kSerie, kNumero, 100, 120, 20);
            anotar(QStringLiteral("caja_") + n);
            c.messages.answerInput(QStringLiteral("3"));
            ReimpresionFacturas::Reimprimir(kSerie, QString::number(kNumero), &consulta);
            anotar(QStringLiteral("reimpresion_") + n);
            consulta.setEnabled(true);
            ReimpresionFacturas::ReimprimirCertificada(kSerie, kNumero);
            anotar(QStringLiteral("vista_") + n);
            c.messages.answerInput(QStringLiteral("3"));
            frmCon_FacturasImprimir::ImprimirFactura(kSerie, kNumero);
            anotar(QStringLiteral("selector_") + n);
            ImpresionRefacturacion::ImprimirFactura(kSerie, kNumero);
            anotar(QStringLiteral("refacturacion_") + n);
        }
        QFile f(QStringLiteral(MV_FIXTURES_DIR "/impresion/paginas_demo.log"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList esperado = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        // The log's lines hold line feeds of their own (the announcement); compared as the file reads.
        const QStringList visto = (log.join(QLatin1Char('\n')) + QLatin1Char('\n')).split(QLatin1Char('\n'));
        for (qsizetype k = 0; k < std::min(visto.size(), esperado.size()); ++k) QCOMPARE(visto.at(k), esperado.at(k));
        QCOMPARE(visto.size(), esperado.size());
    }
};

QTEST_MAIN(tst_PaginasImpresion)
#include "tst_PaginasImpresion.moc"
