/*
 * Checks the two read-only windows opened for one presentation against a freshly built database.
 * initTestCase seeds transit, cost and price rows once for all tests. Each test then opens a
 * window through abrir, reads its grids as text and compares them with those seeds. The seeds
 * cover presentations 1001 and 2001, so rows leaking from one into the other change a row count.
 * cleanup closes windows and logs back in as admin after each test.
 */
#include "catalog/frmcon_arttransito.h"
#include "catalog/registro.h"
#include "shell/consultahost.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/grilla.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace consultatest;

namespace {

// Ends the whole run when the grid is missing, so callers use the result without a null check.
ui::Grilla* grilla(QWidget* w, const char* nombre)
{
    auto* g = w->findChild<ui::Grilla*>(QLatin1String(nombre));
    if (!g) qFatal("no grid %s", nombre);
    return g;
}

// Skips column 0, so entry i of the list is column i + 1; a grid of 14 columns gives 13 texts.
QStringList fila(ui::Grilla* g, int f)
{
    QStringList l;
    for (int c = 1; c < g->columnas(); ++c) l << g->texto(f, c);
    return l;
}

}  // namespace

// The transit window and the cost and price history window of a presentation.
class tst_frmCon_ArtTransito : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    template <typename W>
    static W* abrir(const QString& sku, const QString& articulo = QString())
    {
        typename W::Apertura a;
        a.idPresentacion = sku;
        // Compiles the assignment only for windows whose Apertura has an articulo member. For the
        // transit window the argument is ignored.
        if constexpr (requires { a.articulo; }) a.articulo = articulo;
        auto* w = new W(a);
        w->show();
        return w;
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        catalog::Registrar();
        // The dates, amounts and notes set here are the texts the tests expect later, such as
        // 1234.5 shown as "1,234.50". Change both sides together.
        for (const char* q :
             {"UPDATE presentaciones SET peso = 1.25 WHERE idpresentacion = 1001",
              "UPDATE transito SET fecha_orden = '2026-11-20', fecha_arribo = NULL, estatus = 'EMBARCADO', ppagado = 50,"
              " terminopago = '30 DIAS', notasestatus = 'EN PUERTO', notasinternas = 'URGENTE' WHERE ordencompra = 'OC-0001'",
              "INSERT INTO presentaciones_costos_historial (idpresentacion, costo_anterior, costo_nuevo, idusuario, fecha, origen) VALUES"
              " (1001, 10, 10.5, 'admin', '2026-10-01 09:00', 'T'), (2001, 14, 14.25, 'admin', '2026-10-02 09:00', 'T')",
              "INSERT INTO listas_precios_historial (idtabla, idlistaprecios, idpresentacion, precio_anterior, precio_nuevo, idusuario,"
              " fecha, notas, origen) VALUES (1, 0, 1001, 14, 1234.5, 'super1', '2026-11-05 10:00', 'AJUSTE DE NOVIEMBRE', 'H'),"
              " (3, 0, 2001, 19, 20, 'admin', '2026-11-06 10:00', 'OTRA', 'H')"})
            testsupport::sql(QString::fromUtf8(q));
    }
    void init() { messages.clear(); }
    // Also runs after a failed test, so a session left as ventas1 does not reach the next one.
    void cleanup()
    {
        cerrarTodo();
        procesarCierre();
        testsupport::entrar(QStringLiteral("admin"));
    }

    void transitoDeUnaPresentacion()
    {
        auto* w = abrir<frmCon_ArtTransito>(QStringLiteral("1001"));
        auto* g = grilla(w, "vsTransito");
        QCOMPARE(g->filasDatos(), 2);
        QCOMPARE(fila(g, 1), (QStringList{"OC-0001", "20-nov-2026", "28-dic-2026", "", "QUIMICA NACIONAL", "DETERGENTE EN POLVO BOLSA 1 KG",
                                          "40.00", "50.00", "EMBARCADO", "50.00", "30 DIAS", "EN PUERTO", "URGENTE"}));
        QCOMPARE(g->texto(2, 1), QStringLiteral("OC-0002"));
        // QPointer turns null when the widget is destroyed, which proves that Escape deletes the
        // window and does not merely hide it.
        QPointer<QWidget> p = w;
        QTest::keyClick(w, Qt::Key_Escape);
        procesarCierre();
        QVERIFY(!p);
    }

    void sinTransitoSoloEncabezados()
    {
        auto* w = abrir<frmCon_ArtTransito>(QStringLiteral("2001"));
        QCOMPARE(grilla(w, "vsTransito")->filasDatos(), 0);
        QCOMPARE(grilla(w, "vsTransito")->columnas(), 14);
        QVERIFY(messages.boxes.isEmpty());
    }

    void historialSoloDeSuPresentacion()
    {
        auto* w = abrir<frmCon_ArtCostoVenta>(QStringLiteral("1001"), QStringLiteral("DETERGENTE EN POLVO BOLSA 1 KG"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblArticulo"))->text(), QStringLiteral("DETERGENTE EN POLVO BOLSA 1 KG"));
        // Columns 2 and 3 are expected blank although the seeded row carries a user, so only the
        // date and the new cost are shown.
        QCOMPARE(fila(grilla(w, "vsCosto"), 1), (QStringList{"01-oct-2026", "", "", "10.50"}));
        QCOMPARE(grilla(w, "vsCosto")->filasDatos(), 1);
        QCOMPARE(fila(grilla(w, "vsVenta"), 1), (QStringList{"05-nov-2026", "super1", "1,234.50", "AJUSTE DE NOVIEMBRE"}));
        QCOMPARE(grilla(w, "vsVenta")->filasDatos(), 1);
        w->close();
        procesarCierre();
        auto* otra = abrir<frmCon_ArtCostoVenta>(QStringLiteral("2001"));
        QCOMPARE(grilla(otra, "vsCosto")->filasDatos(), 1);
        QCOMPARE(grilla(otra, "vsCosto")->texto(1, 4), QStringLiteral("14.25"));
        QCOMPARE(grilla(otra, "vsVenta")->filasDatos(), 1);
        QCOMPARE(grilla(otra, "vsVenta")->texto(1, 4), QStringLiteral("OTRA"));
    }

    void costoSoloConCOS()
    {
        // The right is removed before the login, so it is absent whether it is read at login or
        // when the window opens.
        testsupport::sql(QStringLiteral("DELETE FROM usuarios_permisos WHERE idusuario = 'ventas1' AND idmenu = 'COS'"));
        testsupport::entrar(QStringLiteral("ventas1"), QStringLiteral("clave1"));
        auto* w = abrir<frmCon_ArtCostoVenta>(QStringLiteral("1001"));
        QCOMPARE(messages.boxes.size(), 1);
        QVERIFY(messages.lastText().contains(QStringLiteral("[COS]")));
        // The refusal empties the cost grid only; the price grid beside it still loads its row.
        QCOMPARE(grilla(w, "vsCosto")->filasDatos(), 0);
        QCOMPARE(grilla(w, "vsVenta")->filasDatos(), 1);
    }
};

QTEST_MAIN(tst_frmCon_ArtTransito)
#include "tst_frmCon_ArtTransito.moc"
