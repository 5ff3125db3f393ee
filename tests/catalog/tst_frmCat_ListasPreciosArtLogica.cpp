#include "catalog/frmcat_listaspreciosart_logica.h"
#include "platform/xlsx.h"
#include "support/llamadasmemoria.h"
#include "support/messagerecorder.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace frmCat_ListasPreciosArtLogica;
using testsupport::filas;
using testsupport::LlamadasMemoria;

namespace {

const QString kPrecio = QStringLiteral("xopsetlistasprecios_09");

db::RecordSet respuesta(int codigo)
{
    return filas({{QStringLiteral("Error"), db::tipo::int4}}, {{QString::number(codigo)}});
}

// A session that is lost at its second statement.
class CaidaEnLaSegunda : public LlamadasMemoria {
protected:
    bool leer(const db::Statement& s, db::RecordSet& rs) override
    {
        if (++llamadas_ == 2) {
            Funciones::MostrarError(QStringLiteral("conexion perdida"));
            return false;
        }
        return LlamadasMemoria::leer(s, rs);
    }

private:
    int llamadas_ = 0;
};

}  // namespace

// The price template's import, answered from memory: which rows are sent, how each is painted, and
// where it stops.
class tst_frmCat_ListasPreciosArtLogica : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder mensajes;
    QTemporaryDir dir;

    // A template of rows {list, presentation, price, minimum} under its heading row; a cell given as
    // text stays text.
    QString plantilla(const QList<QVariantList>& filasPlantilla)
    {
        platform::Xlsx libro;
        libro.setText(0, 1, QStringLiteral("IdListaPrecios"));
        for (int r = 0; r < filasPlantilla.size(); ++r) {
            const QVariantList& f = filasPlantilla[r];
            libro.set(r + 1, 1, f[0]);
            libro.set(r + 1, 2, f[1]);
            libro.set(r + 1, 8, f[2]);
            libro.set(r + 1, 9, f[3]);
        }
        const QString ruta = dir.filePath(QStringLiteral("plantilla%1.xlsx").arg(++plantillas_));
        libro.save(ruta);
        return ruta;
    }
    int plantillas_ = 0;

    // Imports `ruta` into list 5 and answers the result and each data row's fill afterwards.
    std::pair<Carga, QList<int>> importar(LlamadasMemoria& db, const QString& ruta)
    {
        const auto hoja = platform::readXlsxSheet(ruta);
        platform::XlsxPatch libro;
        if (!hoja || !libro.open(ruta)) return {};
        const Carga c = CargarPlantilla(db, *hoja, libro, QStringLiteral("5"), QStringLiteral("admin"), QStringLiteral("AJUSTE DE ENERO"));
        libro.save();
        QList<int> colores;
        const auto pintada = platform::readXlsxSheet(ruta);
        for (int r = 1; r < pintada->rowCount(); ++r) colores << pintada->cell(r, 0).fillIndex;
        return {c, colores};
    }

private slots:
    void init()
    {
        mensajes.clear();
        plantillas_ = 0;
    }

    // Only the open list's rows are sent, on one session, with the reason; a row of another list and a
    // row the server refuses are painted red, the rest lime; a presentation of 0 ends it.
    void onlyTheOpenListsRowsAreSent()
    {
        LlamadasMemoria db;
        db.responderUnaVez(kPrecio, respuesta(0));
        db.responderUnaVez(kPrecio, respuesta(1));
        const auto [c, colores] = importar(db, plantilla({{5, 1001, 12.5, 12}, {6, 1002, 9, 8}, {5, 2001, 40, 38}, {5, 0, 0, 0}, {5, 3001, 1, 1}}));
        QVERIFY(!c.fallo);
        QVERIFY(c.errores);
        QCOMPARE(c.mensaje, QStringLiteral("Carga finalizada"));
        QCOMPARE(colores.mid(0, 3), (QList<int>{kCargada, kRechazada, kRechazada}));
        QCOMPARE(db.llamadas(), (QStringList{kPrecio, kPrecio}));
        QCOMPARE(db.gruposAbiertos(), 1);
        const db::Statement& primera = db.enviadas().front();
        QCOMPARE(LlamadasMemoria::parametro(primera, QStringLiteral("PRECIO")), QStringLiteral("12.5"));
        QCOMPARE(LlamadasMemoria::parametro(primera, QStringLiteral("NOTAS")), QStringLiteral("AJUSTE DE ENERO"));
        AvisarCarga(c);
        QCOMPARE(mensajes.lastText(), QStringLiteral("Se detectaron errores en la carga, revise su plantilla"));
    }

    // A cell that is no number stops the import there with its place; a failed call stops it after
    // the one message, the rows before it written and painted.
    void theImportStopsAtAFaultyCellOrAFailedCall()
    {
        LlamadasMemoria db;
        db.responder(kPrecio, respuesta(0));
        auto [c, colores] = importar(db, plantilla({{5, 1001, 12.5, 12}, {5, 1002, QStringLiteral("DOCE"), 8}, {5, 2001, 40, 38}}));
        QVERIFY(c.fallo);
        QCOMPARE(c.mensaje, QStringLiteral("La celda I3 no contiene un numero: DOCE"));
        QCOMPARE(db.llamadas().size(), 1);
        AvisarCarga(c);
        QCOMPARE(mensajes.boxes.last().icon, ui::Icon::Critical);

        CaidaEnLaSegunda caida;
        caida.responder(kPrecio, respuesta(0));
        mensajes.clear();
        std::tie(c, colores) = importar(caida, plantilla({{5, 1001, 1, 1}, {5, 1002, 2, 2}, {5, 1003, 3, 3}}));
        QVERIFY(c.fallo);
        QVERIFY(c.mensaje.isEmpty());
        QCOMPARE(colores.first(), kCargada);
        QCOMPARE(colores.value(1), 0);
        AvisarCarga(c);
        QCOMPARE(mensajes.boxes.size(), 1);
        QCOMPARE(mensajes.lastText(), QStringLiteral("conexion perdida"));
    }
};

QTEST_GUILESS_MAIN(tst_frmCat_ListasPreciosArtLogica)
#include "tst_frmCat_ListasPreciosArtLogica.moc"
