// A counter sale on the demo company, as the cashier makes it: caja1 scans two articles at the retail
// counter, names the customer and hands the sale to the cash desk, takes part in cash and the rest by
// card, invoices; the ticket is certified at the FEL certifier simulator and printed.
#include "acceptance/camino.h"
#include "base/letras.h"
#include "edocs/simuladorfel.h"
#include "print/format.h"
#include "platform/equipo.h"
#include "ui/combos.h"
#include "ventanas.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QToolBar>

using camino::control;
using empresademo::sql;
using pedidostest::procesar;
using pedidostest::ventana;

namespace {

void escribir(QWidget* w, const char* nombre, const QString& texto)
{
    auto* c = control(w, nombre);
    c->setText(texto);
    emit c->editingFinished();
}

void pulsar(QWidget* w, const char* boton)
{
    control<QPushButton>(w, boton)->click();
    consultatest::procesarCierre();
}

// A function key as the cashier presses it, on whatever control of the desk has the focus.
void soltar(QWidget* w, Qt::Key k)
{
    QTest::keyRelease(w->focusWidget() ? w->focusWidget() : w, k);
    consultatest::procesarCierre();
}

}  // namespace

class tst_VentaMostrador : public QObject {
    Q_OBJECT
    camino::Camino c;

private slots:
    void initTestCase()
    {
        c.abrir();
        // As scripts/run does: the simulators in the settings, and this workstation the demo's counter terminal 1.
        camino::Camino::felEnSimulador();
        sql(QStringLiteral("UPDATE ventas_pos SET idequipo = '%1' WHERE idpos = 1 RETURNING 1").arg(Funciones::NombreEquipo()));
        simuladorfel::reiniciar();
        c.imprimirEnPdf();
    }

    void cleanupTestCase() { camino::Camino::cerrar(); }

    void aCounterSaleIsPaidInCashAndByCardInvoicedAndItsTicketPrinted()
    {
        c.entrar(QStringLiteral("caja1"));
        QWidget* m = c.opcion(QStringLiteral("VM4"));
        QCOMPARE(m->objectName(), QStringLiteral("frmMov_POSRetail"));
        QVERIFY2(c.messages.boxes.isEmpty(), qPrintable(c.textos().join(QLatin1Char('\n'))));

        // Two articles the counter's warehouse holds, by the labels the company prints on them: presentation,
        // batch in six digits and a check character.
        const QStringList eans = sql(QStringLiteral("SELECT string_agg(etiqueta, ',' ORDER BY idpresentacion) FROM (SELECT p.idpresentacion, "
                                                    "p.idpresentacion || lpad(e.idlote::text, 6, '0') || 'X' AS etiqueta "
                                                    "FROM presentaciones p JOIN existencias e ON e.idpresentacion = p.idpresentacion "
                                                    "AND e.idbodega = '02' AND e.existencia - e.reserva >= 10 JOIN listas_precios_det l ON "
                                                    "l.idlistaprecios = 0 AND l.idzona = 0 AND l.idpresentacion = p.idpresentacion AND l.precio > 0 "
                                                    "WHERE p.estado = 'A' AND e.idlote < 1000000 ORDER BY p.idpresentacion LIMIT 2) x"))
                                     .split(QLatin1Char(','));
        QCOMPARE(eans.size(), 2);
        for (const QString& ean : eans) {
            auto* barra = control(m, "Barra");
            barra->setFocus();
            barra->setText(ean);
            QTest::keyClick(barra, Qt::Key_Return);
            procesar();
        }
        QVERIFY2(c.messages.boxes.isEmpty(), qPrintable(c.textos().join(QLatin1Char('\n'))));
        QCOMPARE(control<QAbstractItemView>(m, "lvData")->model()->rowCount(), 2);

        // A new customer, a final consumer.
        control<QTabWidget>(m, "TabMain")->setCurrentIndex(1);
        control<QCheckBox>(m, "chkNuevo")->setChecked(true);
        control(m, "tNombre")->setText(QStringLiteral("FERRETERIA LA LLAVE"));
        control(m, "tDireccion")->setText(QStringLiteral("4A AVENIDA 5-10 ZONA 1"));
        control(m, "tNit")->setText(QStringLiteral("CF"));
        control(m, "tTelefono")->setText(QStringLiteral("2222-3333"));
        // Under FEL the receptor's document: a final consumer's NIT.
        auto* tipo = control<QComboBox>(m, "FEIdTipoDocumento");
        for (int i = 0; i < tipo->count(); ++i)
            if (Funciones::CodigoCombo(tipo, i) == QLatin1String("NIT")) {
                tipo->setCurrentIndex(i);
                emit tipo->activated(i);
            }
        control(m, "FENumeroDocumento")->setText(QStringLiteral("CF"));
        pedidostest::foto(m, QStringLiteral("venta-mostrador"));

        // "Facturar": the sale closed and handed to the cash desk.
        control<QPushButton>(m, "cImprimir")->click();
        procesar();
        QVERIFY2(c.messages.boxes.isEmpty(), qPrintable(c.textos().join(QLatin1Char('\n'))));
        QWidget* caja = ventana(QStringLiteral("frmMov_CobrosData"));
        QVERIFY(caja);
        const QString serie = control<QLabel>(caja, "Serie")->text();
        const int numero = control<QLabel>(caja, "Numero")->text().toInt();
        const base::Decimal total = *base::Decimal::leer(sql(QStringLiteral("SELECT total FROM pedidos_enc WHERE serie = '%1' AND numero = %2")
                                                                 .arg(serie)
                                                                 .arg(numero)));
        QVERIFY(total > base::Decimal(10));
        pedidostest::foto(caja, QStringLiteral("venta-caja"));

        // Ten in cash, the rest by card.
        soltar(caja, Qt::Key_F10);
        QWidget* efectivo = ventana(QStringLiteral("frmMov_CobrosEfe"));
        QVERIFY(efectivo);
        escribir(efectivo, "CobroC", QStringLiteral("10"));
        pulsar(efectivo, "cAplicar");
        QVERIFY2(c.messages.boxes.isEmpty(), qPrintable(c.textos().join(QLatin1Char('\n'))));
        if (ventana(QStringLiteral("frmMov_CobrosEfe"))) {
            efectivo->close();
            consultatest::procesarCierre();
        }
        // Offscreen no window manager hands the focus back: the desk's return is made as it would be.
        consultatest::volverA(qobject_cast<ui::Ventana*>(caja));
        soltar(caja, Qt::Key_F12);
        QWidget* tarjeta = ventana(QStringLiteral("frmMov_CobrosTC"));
        QVERIFY(tarjeta);
        pedidostest::foto(tarjeta, QStringLiteral("venta-tarjeta"));
        control(tarjeta, "TCAutorizacion")->setText(QStringLiteral("4455"));
        pulsar(tarjeta, "cAplicar");
        QVERIFY2(c.messages.boxes.isEmpty(), qPrintable(c.textos().join(QLatin1Char('\n'))));
        QVERIFY(!ventana(QStringLiteral("frmMov_CobrosTC")));
        consultatest::volverA(qobject_cast<ui::Ventana*>(caja));
        QCOMPARE(control<QLabel>(caja, "Saldo")->text(), QStringLiteral("0.00"));
        QCOMPARE(sql(QStringLiteral("SELECT string_agg(forma || ':' || total, ',' ORDER BY forma) FROM cobros WHERE serie = '%1' AND numero = %2")
                         .arg(serie)
                         .arg(numero)),
                 QStringLiteral("EF:10.00,TC:%1").arg((total - base::Decimal(10)).texto()));

        // Invoiced: a ticket of series TK, certified, printed; the counter waits for the next sale.
        pulsar(caja, "cFacturar");
        QVERIFY2(c.messages.boxes.isEmpty(), qPrintable(c.textos().join(QLatin1Char('\n'))));
        QVERIFY(!ventana(QStringLiteral("frmMov_CobrosData")));
        const QStringList f = sql(QStringLiteral("SELECT concat_ws('|', f.serie || '-' || f.numero, f.estadofel, f.cae, f.total) FROM facturas_enc f "
                                                 "JOIN pedidos_enc p ON p.serie_f = f.serie AND p.numero_f = f.numero WHERE p.serie = '%1' "
                                                 "AND p.numero = %2")
                                      .arg(serie)
                                      .arg(numero))
                                  .split(QLatin1Char('|'));
        QCOMPARE(f.size(), 4);
        QVERIFY(f[0].startsWith(QStringLiteral("TK-")));
        QCOMPARE(f[1], QStringLiteral("1"));
        QCOMPARE(*base::Decimal::leer(f[3]), total);
        const QMap<QString, QString> paginas = camino::textosPdf(c.pdfs.path());
        c.guardarPdfs(QStringLiteral("venta-mostrador-"));
        int tickets = 0;
        for (auto it = paginas.cbegin(); it != paginas.cend(); ++it) {
            const QString texto = it.value().simplified();
            if (!texto.contains(f[2])) continue;
            ++tickets;
            QVERIFY2(texto.contains(print::format(total, QStringLiteral("#,##0.00"))), qPrintable(texto));
        }
        QVERIFY2(tickets >= 1, qPrintable(paginas.keys().join(QLatin1Char(','))));
        QVERIFY(m->isEnabled());
        QCOMPARE(control<QAbstractItemView>(m, "lvData")->model()->rowCount(), 0);
    }
};

QTEST_MAIN(tst_VentaMostrador)
#include "tst_VentaMostrador.moc"
