#include "apoyo.h"
#include "base/globales.h"
#include "autorizaciones_fixture.h"
#include "layouts/arinfo_antik.h"
#include "orders/frmmov_autorizaciones.h"
#include "orders/registro.h"
#include "print/report/output.h"
#include "print/report/pages.h"
#include "print/report/preview.h"
#include "shell/registro.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"
#include "ui/grilla.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using namespace pedidostest;
using namespace print::report;

// The approvers' queues and detail views as super2 uses them: the price queue and its view with the
// lines coloured, the credit queue and its view with the instructions, the balance by age and the
// customer's pending orders, and the refusals that keep a view open.
class tst_frmMov_Autorizaciones : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;

    static QTreeWidget* lista(QWidget* w) { return w->findChild<QTreeWidget*>(QStringLiteral("lvData")); }
    static QPushButton* boton(QWidget* w, const char* nombre) { return w->findChild<QPushButton*>(QLatin1String(nombre)); }
    static QString texto(QWidget* w, const char* etiqueta) { return w->findChild<QLabel*>(QLatin1String(etiqueta))->text(); }

    static QPointer<QWidget> abrir(const QString& codigo)
    {
        QWidget* w = shell::CrearVentana(*shell::ElegirVentana(codigo), shell::ArgumentosVentana{});
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        procesar();
        return w;
    }

    static QStringList filas(QTreeWidget* l)
    {
        QStringList out;
        for (int i = 0; i < l->topLevelItemCount(); ++i) {
            QStringList celdas;
            for (int c = 0; c < l->columnCount(); ++c) celdas << l->topLevelItem(i)->text(c);
            out << celdas.join(QLatin1Char('|'));
        }
        return out;
    }

    static QStringList titulos(QTreeWidget* l)
    {
        QStringList out;
        for (int c = 0; c < l->columnCount(); ++c) out << l->headerItem()->text(c);
        return out;
    }

    // Opens the entry "SERIE-NUMERO" of a queue with a double-click.
    static QWidget* detalle(QWidget* cola, const QString& clave, const QString& vista)
    {
        QTreeWidget* l = lista(cola);
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            if (l->topLevelItem(i)->text(0) + QLatin1Char('-') + l->topLevelItem(i)->text(1) == clave) {
                l->setCurrentItem(l->topLevelItem(i));
                emit l->itemDoubleClicked(l->topLevelItem(i), 0);
                procesar();
                return ventana(vista);
            }
        return nullptr;
    }

    static QString estado(const QString& serie, int numero, const QString& columnas)
    {
        return testsupport::sql(QStringLiteral("SELECT concat_ws('/', %1) FROM pedidos_enc WHERE serie = '%2' AND numero = %3").arg(columnas, serie).arg(numero));
    }

private slots:
    void initTestCase()
    {
        testsupport::freshDatabase();
        autorizacionestest::arreglar();
        orders::Registrar();
    }

    void init()
    {
        testsupport::entrar(QStringLiteral("super2"));
        messages.clear();
        messages.answers.clear();
    }

    void cleanup() { cerrarTodo(); }

    void thePriceQueueListsWhatWaitsForItsPrices()
    {
        QPointer<QWidget> cola = abrir(QStringLiteral("VM1"));
        QVERIFY(qobject_cast<frmMov_AutorizacionesPre*>(cola.data()));
        QCOMPARE(cola->windowTitle(), QStringLiteral("Autorizacion de Pedidos"));
        QCOMPARE(titulos(lista(cola)), (QStringList{"SERIE", "NUMERO", "FECHA", "CLIENTE", "VENDEDOR", "LIBERADO EL"}));
        QCOMPARE(filas(lista(cola)), QStringList{"PV|7|10-dic-2026|SUPERMERCADO HOLGADO|VENDEDOR UNO|10-dic-2026  10:30:00 AM"});
        foto(cola, QStringLiteral("frmMov_AutorizacionesPre"));
        QVERIFY(messages.boxes.isEmpty());
    }

    // The view of PV-7: its header, its lines red at or under cost, blue under the minimum, the line
    // at the minimum unmarked and the line priced 0 without a percent or margin.
    void thePriceViewShowsTheLinesAgainstCostAndMinimum()
    {
        QPointer<QWidget> cola = abrir(QStringLiteral("VM1"));
        QWidget* v = detalle(cola, QStringLiteral("PV-7"), QStringLiteral("frmMov_AutorizacionesPreData"));
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), QStringLiteral("Desgloce del Pedido"));
        QVERIFY(!cola->isEnabled());
        QStringList cabecera;
        for (const char* c : {"Cliente", "Nombre", "Pago", "Precio", "Moneda", "Total", "MaxD"}) cabecera << texto(v, c);
        QCOMPARE(cabecera, (QStringList{"00362", "SUPERMERCADO HOLGADO", "CREDITO 60 DIAS", "INCLUYE IMPUESTO", "QUETZALES", "182.00", "8.00 %"}));
        auto* g = v->findChild<ui::Grilla*>(QStringLiteral("vsData"));
        QCOMPARE(g->filasDatos(), 4);
        QMap<QString, int> fila;
        for (int r = 1; r <= g->filasDatos(); ++r) fila[g->texto(r, 1) + QLatin1Char(' ') + g->texto(r, 5)] = r;
        const int rojo = fila.value(QStringLiteral("A002 20.00")), azul = fila.value(QStringLiteral("A001 15.00")),
                  minimo = fila.value(QStringLiteral("A002 70.00")), cero = fila.value(QStringLiteral("A005 0.00"));
        QVERIFY(rojo && azul && minimo && cero);
        for (int c = 1; c <= 13; ++c) {
            QCOMPARE(g->colorTexto(rojo, c), QColor(255, 0, 0));
            QCOMPARE(g->colorTexto(azul, c), QColor(0, 0, 255));
            QVERIFY(!g->colorTexto(minimo, c).isValid());
            QCOMPARE(g->colorTexto(cero, c), QColor(255, 0, 0));
        }
        QCOMPARE(g->texto(azul, 8), QStringLiteral("13.00"));   // 100 × 2 / 15 = 13.33
        QCOMPARE(g->texto(rojo, 8), QStringLiteral("25.00"));
        QCOMPARE(g->texto(cero, 8), QStringLiteral("N/A"));
        QCOMPARE(g->texto(cero, 13), QStringLiteral("N/A"));
        QCOMPARE(g->texto(rojo, 12), QStringLiteral("-0.96"));
        QCOMPARE(g->texto(0, 8), QStringLiteral("% Desc."));
        foto(v, QStringLiteral("frmMov_AutorizacionesPreData"));
        QVERIFY(messages.boxes.isEmpty());
    }

    // "Autorizar": the fixed message, the view closes, the queue comes back without the order, which
    // went where the pre-invoice decided (here no credit was needed: the invoicing queue).
    void approvingPricesClosesTheViewAndTheQueueForgetsTheOrder()
    {
        QPointer<QWidget> cola = abrir(QStringLiteral("VM1"));
        QPointer<QWidget> v = detalle(cola, QStringLiteral("PV-7"), QStringLiteral("frmMov_AutorizacionesPreData"));
        boton(v, "btAutorizar")->click();
        procesar();
        QCOMPARE(messages.lastTitle(), QStringLiteral("Info"));
        QCOMPARE(messages.lastText(), QStringLiteral("Autorizacion girada exitosamente"));
        QVERIFY(!v);
        QVERIFY(cola->isEnabled());
        QCOMPARE(lista(cola)->topLevelItemCount(), 0);
        QCOMPARE(estado(QStringLiteral("PV"), 7, QStringLiteral("estado, autprecio, idusuarioprecio")), QStringLiteral("A/S/super2"));
        // An empty queue: Enter and double-click do nothing; "Actualizar" gives the same empty list.
        QTest::keyClick(lista(cola), Qt::Key_Return);
        boton(cola, "cmdRefresh")->click();
        procesar();
        QCOMPARE(lista(cola)->topLevelItemCount(), 0);
        QVERIFY(!ventana(QStringLiteral("frmMov_AutorizacionesPreData")));
        testsupport::sql(QStringLiteral("UPDATE pedidos_enc SET estado = 'E', autprecio = NULL, idusuarioprecio = NULL, fecha_precio = NULL, "
                                        "liberacion = NULL WHERE serie = 'PV' AND numero = 7"));
    }

    // A decision the server refuses (another approver was first, the right was lost) is shown and
    // the view stays open; nothing changes.
    void aRefusedDecisionKeepsTheViewOpen()
    {
        QPointer<QWidget> cola = abrir(QStringLiteral("VM1"));
        QPointer<QWidget> v = detalle(cola, QStringLiteral("PV-7"), QStringLiteral("frmMov_AutorizacionesPreData"));
        testsupport::sql(QStringLiteral("UPDATE pedidos_enc SET autprecio = 'N', idusuarioprecio = 'super3', fecha_precio = '2026-12-11 08:00', "
                                        "estado = 'R' WHERE serie = 'PV' AND numero = 7"));
        boton(v, "btAutorizar")->click();
        procesar();
        QCOMPARE(messages.lastText(), QStringLiteral("LOS PRECIOS DEL PEDIDO PV-7 YA FUERON RECHAZADOS POR SUPER3 EL 11-12-2026 08:00:00"));
        QVERIFY(v && v->isVisible());
        testsupport::sql(QStringLiteral("UPDATE pedidos_enc SET autprecio = NULL, idusuarioprecio = NULL, fecha_precio = NULL, estado = 'E' "
                                        "WHERE serie = 'PV' AND numero = 7"));
        testsupport::sql(QStringLiteral("DELETE FROM usuarios_permisos WHERE idusuario = 'super2' AND idmenu = 'VM1'"));
        messages.clear();
        boton(v, "btRechazar")->click();
        procesar();
        QCOMPARE(messages.lastTitle(), QStringLiteral("ERROR"));
        QCOMPARE(messages.lastText(), QStringLiteral("NO POSEE ACCESO A ESTA OPCION [VM1], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA"));
        QVERIFY(v && v->isVisible());
        QCOMPARE(estado(QStringLiteral("PV"), 7, QStringLiteral("estado, coalesce(autprecio, '-')")), QStringLiteral("E/-"));
        testsupport::sql(QStringLiteral("INSERT INTO usuarios_permisos (idusuario, idmenu) VALUES ('super2', 'VM1')"));
    }

    void theCreditQueueAndItsView()
    {
        QPointer<QWidget> cola = abrir(QStringLiteral("VM2"));
        QVERIFY(qobject_cast<frmMov_AutorizacionesCre*>(cola.data()));
        QCOMPARE(titulos(lista(cola)), (QStringList{"Serie", "No.", "Fecha", "Cliente", "Vendedor", "Liberado el", "Pago", "Banco", "Boleta No.",
                                                    "Tipo Entrega"}));
        QCOMPARE(filas(lista(cola)).last(), QStringLiteral("PV|8|10-dic-2026|SUPERMERCADO HOLGADO|VENDEDOR UNO|10-dic-2026  10:40:00 AM|"
                                                           "DEPOSITO|BANCO INDUSTRIAL|B-3608|ENTREGA A DOMICILIO"));
        foto(cola, QStringLiteral("frmMov_AutorizacionesCre"));
        QPointer<QWidget> v = detalle(cola, QStringLiteral("PV-8"), QStringLiteral("frmMov_AutorizacionesCreData"));
        QVERIFY(v);
        QStringList cabecera;
        for (const char* c : {"Cliente", "Nombre", "Pago", "Moneda", "Total", "LIMITE", "PendienteF"}) cabecera << texto(v, c);
        QCOMPARE(cabecera, (QStringList{"00362", "SUPERMERCADO HOLGADO", "DEPOSITO", "QUETZALES", "1,700.00", "100,000.00", "1,882.00"}));
        QCOMPARE(lista(v)->topLevelItemCount(), 1);
        QTreeWidgetItem* l = lista(v)->topLevelItem(0);
        QCOMPARE(QStringList({l->text(0), l->text(2), l->text(3), l->text(4), l->text(5)}),
                 (QStringList{"A001", "CAJA 12 X 1 KG", "10.00", "170.00", "1,700.00"}));
        foto(v, QStringLiteral("frmMov_AutorizacionesCreData"));

        // The customer's pending orders, over the disabled view.
        QTest::mouseClick(v->findChild<QLabel*>(QStringLiteral("PendienteF")), Qt::LeftButton);
        procesar();
        QWidget* p = ventana(QStringLiteral("frmMov_AutorizacionesCrePed"));
        QVERIFY(p);
        QCOMPARE(p->windowTitle(), QStringLiteral("[00362] - [SUPERMERCADO HOLGADO]"));
        auto* g = p->findChild<ui::Grilla*>(QStringLiteral("vsData"));
        QCOMPARE(g->filasDatos(), 2);
        QCOMPARE(QStringList({g->texto(2, 1), g->texto(2, 2), g->texto(2, 3), g->texto(2, 4), g->texto(2, 6)}),
                 (QStringList{"PV-8", "10-dic-2026", "Q", "1,700.00", "ventas3"}));
        QVERIFY(!v->isEnabled());
        p->close();
        procesar();
        QVERIFY(v->isEnabled());

        // "Saldo": the balance by age of the customer, previewed.
        boton(v, "cSaldo")->click();
        procesar();
        const auto r = Instance<layouts::arInfo_Antik>();
        QVERIFY2(r->error().isEmpty(), qPrintable(r->error()));
        QVERIFY(r->preview() && r->preview()->isVisible());
        QVERIFY(r->control(QStringLiteral("lTipo")).caption == QStringLiteral("MONEDA: QUETZALES"));
        QVERIFY(r->control(QStringLiteral("lRangos")).caption.startsWith(QLatin1String("AL: ")));
        r->close();
        QVERIFY(v && v->isEnabled());
    }

    // "Notas" opens the order's instructions window (its own test is the reports'), keyed by the order,
    // beside the view, which stays enabled.
    void theInstructionsOpenBesideTheView()
    {
        QPointer<QWidget> cola = abrir(QStringLiteral("VM2"));
        QPointer<QWidget> v = detalle(cola, QStringLiteral("PV-8"), QStringLiteral("frmMov_AutorizacionesCreData"));
        boton(v, "Instrucciones")->click();
        procesar();
        QWidget* n = ventana(QStringLiteral("frmCon_Notas"));
        QVERIFY(n);
        QCOMPARE(ui::tag(n), QStringLiteral("PV-8"));
        QVERIFY(v->isEnabled());
    }

    // A refused credit approval (the order changed since it was read) shows the server's text and the
    // view stays open; read again, it is approved.
    void aCreditApprovalOfAChangedOrderIsRefused()
    {
        QPointer<QWidget> cola = abrir(QStringLiteral("VM2"));
        QPointer<QWidget> v = detalle(cola, QStringLiteral("PV-8"), QStringLiteral("frmMov_AutorizacionesCreData"));
        testsupport::sql(QStringLiteral("UPDATE pedidos_enc SET fechamodifica = clock_timestamp() WHERE serie = 'PV' AND numero = 8"));
        boton(v, "btAutorizar")->click();
        procesar();
        QCOMPARE(messages.lastTitle(), QStringLiteral("Error"));
        QCOMPARE(messages.lastText(), QStringLiteral("EL PEDIDO PV-8 CAMBIO DESPUES DE CONSULTARLO, REVISELO DE NUEVO ANTES DE AUTORIZARLO"));
        QVERIFY(v && v->isVisible());
        QCOMPARE(estado(QStringLiteral("PV"), 8, QStringLiteral("estado, coalesce(autcredito, '-')")), QStringLiteral("E/-"));
        qobject_cast<ui::Ventana*>(v.data())->reactivar();
        messages.clear();
        boton(v, "btAutorizar")->click();
        procesar();
        QCOMPARE(messages.lastTitle(), QStringLiteral("Autorizado"));
        QCOMPARE(messages.lastText(), QStringLiteral("Autorizacion girada exitosamente"));
        QVERIFY(!v);
        QCOMPARE(estado(QStringLiteral("PV"), 8, QStringLiteral("estado, autcredito, idusuariocredito")), QStringLiteral("A/S/super2"));
    }

    // The quotation queue (installation 23) lists what its statement answers; a quotation opens its
    // detail through the registry (here the plain window: the quotations are built elsewhere).
    void theQuotationQueueOpensItsDetailThroughTheRegistry()
    {
        testsupport::sql(QStringLiteral(
            "CREATE FUNCTION xopgettmkcotizaciones_03() RETURNS TABLE (\"Numero\" integer, \"FECHA\" timestamp, \"NOMBRE\" text, "
            "\"IDUSUARIO\" text) LANGUAGE sql AS $$ SELECT 15, timestamp '2026-12-12 09:00', 'CLIENTE COTIZADO'::text, 'tmk1'::text $$"));
        testsupport::sql(QStringLiteral("GRANT EXECUTE ON FUNCTION xopgettmkcotizaciones_03() TO PUBLIC"));
        Sesion::gIdInstalacion = 23;
        QPointer<QWidget> cola = abrir(QStringLiteral("VM20"));
        Sesion::gIdInstalacion = 1;
        QVERIFY(qobject_cast<frmMov_AutorizacionesCot*>(cola.data()));
        QCOMPARE(cola->windowTitle(), QStringLiteral("Autorizacion de Cotizaciones"));
        QCOMPARE(titulos(lista(cola)), (QStringList{"Numero", "Fecha", "Cliente", "Usuario"}));
        QCOMPARE(filas(lista(cola)), QStringList{"15|12-dic-2026|CLIENTE COTIZADO|tmk1"});
        lista(cola)->setFocus();
        QTest::keyClick(lista(cola), Qt::Key_Return);
        procesar();
        QWidget* d = ventana(QStringLiteral("frmMov_AutorizacionesCotData"));
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Autorizacion de Cotizaciones"));
        QVERIFY(!cola->isEnabled());
        d->close();
        procesar();
        QVERIFY(cola->isEnabled());
    }

    // The balance by age laid out: one group per customer, the running balance and the totals.
    void theBalanceByAgeLayout()
    {
        testsupport::sql(QStringLiteral("INSERT INTO facturas_enc (serie, numero, fecha, idcliente, tnombre, tnit, tdireccion, idvendedor, idmoneda, "
                                        "idtipopago, dias, vence, pimpuesto, subtotal, iva, total, saldo, idusuario) VALUES "
                                        "('A', 911, current_date - 100, '00361', 'X', 'X', 'X', '001', 'Q', 2, 30, current_date - 95, 12, 0, 0, 50, 40, 'factura1')"));
        const QDate hoy = QDate::currentDate();
        Sesion::gNomCorp = QStringLiteral("EMPRESA DE PRUEBA, S.A.");
        const auto r = layouts::LlenarAntik(layouts::SentenciaAntik(QStringLiteral("00361"), QStringLiteral("Q"), hoy),
                                            QStringLiteral("Q     - QUETZALES"), hoy);
        QVERIFY(r->run());
        QMap<QString, QStringList> t;
        for (const auto& s : r->pages().pages[0].sections)
            for (const auto& it : s.items)
                if (it.kind == Item::Kind::Text) t[it.name] << itemText(it, 1, r->pageCount());
        QCOMPARE(t.value(QStringLiteral("lReporte")), QStringList{QString::fromUtf8("REPORTE DE SALDOS POR ANTIGÜEDAD")});
        QCOMPARE(t.value(QStringLiteral("lTipo")), QStringList{"MONEDA: Q     - QUETZALES"});
        QCOMPARE(t.value(QStringLiteral("fNUMERO")), (QStringList{"A-911", "A-900"}));
        QCOMPARE(t.value(QStringLiteral("fACUMULADO")), (QStringList{"40.00", "140.00"}));
        QCOMPARE(t.value(QStringLiteral("fA120")), (QStringList{"40.00", "0.00"}));
        QCOMPARE(t.value(QStringLiteral("sSALDO")), QStringList{"140.00"});
        QCOMPARE(t.value(QStringLiteral("sA30")), QStringList{"100.00"});
        QCOMPARE(t.value(QStringLiteral("fLimite")), QStringList{"50,000.00"});
        const QString dir = qEnvironmentVariable("MV_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            const auto imagenes = renderImages(r->pages(), 110, 0, 1);
            if (!imagenes.isEmpty()) imagenes.front().save(dir + QStringLiteral("/arInfo_Antik.png"));
        }
    }
};

QTEST_MAIN(tst_frmMov_Autorizaciones)
#include "tst_frmMov_Autorizaciones.moc"
