#include "db/connection.h"
#include "db/respuesta.h"
#include "pos/frmmov_posretail_cierre.h"
#include "pos/frmmov_posretail_logica.h"
#include "pos_fixture.h"
#include "support/testdb.h"

#include <QtTest>
#include <atomic>
#include <thread>

using namespace frmMov_POSRetailLogica;
using namespace frmMov_POSRetailCierre;

// The close of a counter sale and the take-over of a held one, as the workstations' login calls them:
// the counter customer's save, the close with its two buttons and the price-approval answer, the
// orders a counter may take over, and two counters reaching for one order.
class tst_CierreMostrador : public QObject {
    Q_OBJECT

    db::ConnectionInfo login;

    db::RecordSet llamar(const db::Statement& s)
    {
        db::Connection c;
        c.open(login);
        return c.execute(s);
    }
    QString error(const db::Statement& s) { return llamar(s).text(QStringLiteral("Error")); }
    static QString sql(const QString& s) { return testsupport::sql(s); }

    Terminal abrir(const QString& equipo = QStringLiteral("POS01"))
    {
        db::RecordSet rs = llamar(LeerTerminal(equipo));
        Terminal t = LeerTerminal(rs);
        if (!t.error.isEmpty()) qFatal("terminal: %s", qPrintable(t.error));
        const QString e = error(Registrar(t.serie, QString(), t.numero, QStringLiteral("001"), t.lockCode, QStringLiteral("6")));
        if (!e.isEmpty()) qFatal("registrar: %s", qPrintable(e));
        return t;
    }

    void escanear(const Terminal& t, qint64 presentacion, qint64 lote, const QString& lock = QString())
    {
        const CodigoBarra c{presentacion, lote};
        db::RecordSet rs = llamar(Barra(c, t.serie));
        const Articulo a = LeerArticulo(rs);
        db::RecordSet r = llamar(GrabarBarra(t.serie, t.numero, c, a, QStringLiteral("1"), QString(), lock.isEmpty() ? t.lockCode : lock));
        if (r.field(QStringLiteral("ERROR")).toInt() == 0) qFatal("scan: %s", qPrintable(r.text(QStringLiteral("ERRDESC"))));
    }

    int nuevoCliente() { return int(llamar(NuevoCliente()).field(QStringLiteral("CORRELATIVO")).toInt()); }

    Cliente cliente(int numero, bool nuevo = true)
    {
        Cliente c;
        c.codigo = QString::number(numero);
        c.nombre = QStringLiteral("ferreteria la llave");
        c.direccion = QStringLiteral("4a avenida 5-10 zona 1");
        c.nit = QStringLiteral("cf");
        c.telefono = QStringLiteral("2222-3333");
        c.email = QStringLiteral("compras@llave.test");
        c.nuevo = nuevo;
        return c;
    }

    QString cerrar(const Terminal& t, int tcliente, const QString& boton, const QString& lock = QString())
    {
        Cierre c;
        c.serie = t.serie;
        c.numero = t.numero;
        c.tCliente = tcliente;
        c.nombre = QStringLiteral("FERRETERIA LA LLAVE");
        c.direccion = QStringLiteral("4A AVENIDA 5-10 ZONA 1");
        c.total = base::Decimal(15);
        c.lockCode = lock.isEmpty() ? t.lockCode : lock;
        c.boton = boton;
        return error(CerrarPedido(c));
    }

    // "ERROR|ERRDESC|LockCode" of a take-over.
    QStringList tomar(const QString& lock, const QString& serie, int numero)
    {
        db::RecordSet rs = llamar(TomarPedido(lock, serie, numero));
        return {rs.text(QStringLiteral("ERROR")), rs.text(QStringLiteral("ERRDESC")), rs.text(QStringLiteral("LockCode"))};
    }

    QStringList abiertos()
    {
        db::RecordSet rs = llamar(PedidosAbiertos(QStringLiteral("POS")));
        QStringList out;
        for (; !rs.eof(); rs.next()) out << rs.text(QStringLiteral("Numero")) + QLatin1Char(' ') + rs.text(QStringLiteral("Estado"));
        return out;
    }

    QString pedido(const Terminal& t, const QString& columnas)
    {
        return sql(QStringLiteral("SELECT %1 FROM pedidos_enc WHERE serie = '%2' AND numero = %3").arg(columnas, t.serie).arg(t.numero));
    }

    // A sale with one line and a saved customer, ready to close.
    Terminal venta(int& tcliente)
    {
        const Terminal t = abrir();
        escanear(t, 1001, 1);
        tcliente = nuevoCliente();
        const QString e = error(GrabarCliente(cliente(tcliente)));
        if (!e.isEmpty()) qFatal("cliente: %s", qPrintable(e));
        return t;
    }

private slots:
    void initTestCase()
    {
        login = testsupport::freshDatabase();
        postest::arreglar();
    }

    void init()
    {
        testsupport::entrar(QStringLiteral("ventas1"));
        // Earlier cases' orders stay out of the lists.
        sql(QStringLiteral("UPDATE pedidos_enc SET estado = 'X' WHERE pos AND estado <> 'F'"));
    }

    // 'B' creates the counter customer under 'M' and its number; a retry of the same close finds it and
    // changes it, never a second row; 'C' changes one that exists and refuses one that does not.
    void theCounterCustomerIsSavedOnce()
    {
        const int n = nuevoCliente();
        QCOMPARE(error(GrabarCliente(cliente(n))), QString());
        Cliente c = cliente(n);
        c.telefono = QStringLiteral("5555-0000");
        QCOMPARE(error(GrabarCliente(c)), QString());
        const QString id = QStringLiteral("M%1").arg(n, 6, 10, QLatin1Char('0'));
        QCOMPARE(sql(QStringLiteral("SELECT count(*) || '|' || min(idcliente) || '|' || min(nombre) || '|' || min(nit) || '|' || min(telefono) || '|' "
                                    "|| min(mail) || '|' || bool_and(pos) || '|' || min(idvendedor) FROM clientes WHERE tcliente = %1").arg(n)),
                 QStringLiteral("1|%1|FERRETERIA LA LLAVE|CF|5555-0000|compras@llave.test|true|001").arg(id));

        c.nuevo = false;
        c.nombre = QStringLiteral("FERRETERIA LA LLAVE 2");
        QCOMPARE(error(GrabarCliente(c)), QString());
        QCOMPARE(sql(QStringLiteral("SELECT nombre FROM clientes WHERE tcliente = %1").arg(n)), QStringLiteral("FERRETERIA LA LLAVE 2"));

        Cliente otro = cliente(n + 100, false);
        QCOMPARE(error(GrabarCliente(otro)), QStringLiteral("EL CLIENTE %1 NO EXISTE, MARQUE CLIENTE NUEVO").arg(n + 100));
        c.nombre = QStringLiteral(" ABCDE ");
        QCOMPARE(error(GrabarCliente(c)), QStringLiteral("INGRESE UN NOMBRE VALIDO"));
        // A customer of the catalog is not the counter's to change.
        sql(QStringLiteral("UPDATE clientes SET tcliente = 9000 WHERE idcliente = '00001'"));
        QCOMPARE(error(GrabarCliente(cliente(9000))), QStringLiteral("EL CLIENTE 9000 NO ES UN CLIENTE DE MOSTRADOR"));
    }

    void aCloseIsRefused_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("another counter's code") << "lock" << "EL PEDIDO ESTA SIENDO MODIFICADO EN OTRO EQUIPO";
        QTest::newRow("no lines") << "vacio" << "NO SE PUEDE INGRESAR UN PEDIDO SIN ARTICULOS";
        QTest::newRow("no saved customer") << "cliente" << "SELECCIONE UN CLIENTE VALIDO";
        QTest::newRow("unknown button") << "boton" << "EL BOTON DE CIERRE NO ES VALIDO";
    }

    // Each refusal leaves the sale in entry under its counter's code, its customer not set.
    void aCloseIsRefused()
    {
        QFETCH(QString, caso);
        QFETCH(QString, mensaje);
        const Terminal t = abrir();
        if (caso != QLatin1String("vacio")) escanear(t, 1001, 1);
        const int n = nuevoCliente();
        if (caso != QLatin1String("cliente")) QCOMPARE(error(GrabarCliente(cliente(n))), QString());
        const QString lock = caso == QLatin1String("lock") ? QStringLiteral("0123456789ABCD") : t.lockCode;
        QCOMPARE(cerrar(t, n, caso == QLatin1String("boton") ? QStringLiteral("X") : QStringLiteral("F"), lock), mensaje);
        QCOMPARE(pedido(t, QStringLiteral("estado || '|' || (lockcode = '%1')::text || '|' || coalesce(idcliente, '-')").arg(t.lockCode)),
                 QStringLiteral("P|true|-"));
    }

    // "Facturar" hands the sale to the cash desk once: authorized, held by the counter, out of the
    // held-order list and of every change; the desk closing without an invoice gives it back into entry.
    void facturarHandsTheSaleToTheCashDeskOnce()
    {
        int n = 0;
        const Terminal t = venta(n);
        QCOMPARE(cerrar(t, n, QStringLiteral("F")), QString());
        QCOMPARE(pedido(t, QStringLiteral("estado || '|' || cierre_pos || '|' || (lockcode = '%1')::text || '|' || idcliente || '|' || tnombre "
                                          "|| '|' || (liberacion IS NOT NULL)::text").arg(t.lockCode)),
                 QStringLiteral("A|F|true|M%1|FERRETERIA LA LLAVE|true").arg(n, 6, 10, QLatin1Char('0')));
        QCOMPARE(cerrar(t, n, QStringLiteral("F")), QStringLiteral("EL PEDIDO POS-%1 YA FUE ENVIADO A CAJA").arg(t.numero));
        QCOMPARE(cerrar(t, n, QStringLiteral("G")), QStringLiteral("EL PEDIDO POS-%1 YA FUE ENVIADO A CAJA").arg(t.numero));
        const qint64 linea = sql(QStringLiteral("SELECT min(idtabla) FROM pedidos_det WHERE serie = 'POS' AND numero = %1").arg(t.numero)).toLongLong();
        QCOMPARE(error(CambiarCantidad(linea, base::Decimal(3), t.lockCode)),
                 QStringLiteral("EL PEDIDO YA NO ESTA EN INGRESO, NO PUEDE MODIFICARSE"));
        QCOMPARE(abiertos(), QStringList());
        const Terminal otro = abrir(QStringLiteral("POS02"));
        QCOMPARE(tomar(otro.lockCode, t.serie, t.numero).mid(0, 2),
                 (QStringList{QStringLiteral("1"), QStringLiteral("EL PEDIDO POS-%1 ESTA EN CAJA").arg(t.numero)}));

        // Back from the desk: the counter's next activation takes it into entry, and it may be closed again.
        QCOMPARE(error(Registrar(t.serie, QString(), t.numero, QStringLiteral("001"), t.lockCode, QStringLiteral("6"))), QString());
        QCOMPARE(pedido(t, QStringLiteral("estado || '|' || coalesce(cierre_pos, '-') || '|' || (liberacion IS NULL)::text")), QStringLiteral("P|-|true"));
        QCOMPARE(error(CambiarCantidad(linea, base::Decimal(2), t.lockCode)), QString());
        QCOMPARE(cerrar(t, n, QStringLiteral("F")), QString());

        // Invoiced at the desk: never offered again, never taken over.
        sql(QStringLiteral("UPDATE pedidos_enc SET estado = 'F', serie_f = 'TK', numero_f = 1 WHERE serie = 'POS' AND numero = %1").arg(t.numero));
        QCOMPARE(tomar(otro.lockCode, t.serie, t.numero)[1], QStringLiteral("EL PEDIDO POS-%1 YA FUE FACTURADO").arg(t.numero));
        QCOMPARE(cerrar(t, n, QStringLiteral("F")), QStringLiteral("EL PEDIDO POS-%1 YA FUE FACTURADO").arg(t.numero));
    }

    // "Guardar para Recogen" releases the sale for pick-up: listed with its lines, and taken over with
    // its customer under a new code; the counter's old sale without lines goes.
    void aSaleKeptForPickUpIsTakenOver()
    {
        int n = 0;
        const Terminal t = venta(n);
        QCOMPARE(cerrar(t, n, QStringLiteral("G")), QString());
        QCOMPARE(pedido(t, QStringLiteral("estado || '|' || cierre_pos || '|' || (lockcode IS NULL)::text")), QStringLiteral("P|G|true"));
        QCOMPARE(abiertos(), QStringList{QStringLiteral("%1 PARA RECOGER").arg(t.numero)});
        db::RecordSet l = llamar(LineasPedido(t.serie, t.numero));
        QCOMPARE(l.text(QStringLiteral("IdPresentacion")) + QLatin1Char('|') + l.text(QStringLiteral("IdArticulo")) + QLatin1Char('|') +
                     l.field(QStringLiteral("Cantidad")).toDecimal().texto(),
                 QStringLiteral("1001|A001|1.0000"));

        const Terminal b = abrir(QStringLiteral("POS02"));
        db::RecordSet rs = llamar(TomarPedido(b.lockCode, t.serie, t.numero));
        const Tomado tomado = LeerToma(rs);
        QCOMPARE(tomado.error, QString());
        QCOMPARE(tomado.lockCode.size(), 14);
        QVERIFY(tomado.lockCode != b.lockCode && tomado.lockCode != t.lockCode);
        QCOMPARE(QStringList({tomado.tCliente, tomado.nombre, tomado.direccion, tomado.nit, tomado.telefono, tomado.email, tomado.idTipoPago,
                              tomado.idVendedor}),
                 QStringList({QString::number(n), "FERRETERIA LA LLAVE", "4A AVENIDA 5-10 ZONA 1", "CF", "2222-3333", "compras@llave.test", "6",
                              "001"}));
        QCOMPARE(pedido(t, QStringLiteral("lockcode || '|' || coalesce(cierre_pos, '-')")), tomado.lockCode + QStringLiteral("|-"));
        QCOMPARE(sql(QStringLiteral("SELECT count(*) FROM pedidos_enc WHERE serie = 'POS' AND numero = %1").arg(b.numero)), QStringLiteral("0"));
        QCOMPARE(abiertos(), QStringList());
        // The new holder changes it; the old code no longer does.
        const qint64 linea = sql(QStringLiteral("SELECT min(idtabla) FROM pedidos_det WHERE serie = 'POS' AND numero = %1").arg(t.numero)).toLongLong();
        QCOMPARE(error(CambiarCantidad(linea, base::Decimal(2), t.lockCode)), QStringLiteral("EL PEDIDO ESTA SIENDO MODIFICADO EN OTRO EQUIPO"));
        QCOMPARE(error(CambiarCantidad(linea, base::Decimal(2), tomado.lockCode)), QString());
        // Taken over again by its own holder: a new code, the order still its own.
        const QStringList otra = tomar(tomado.lockCode, t.serie, t.numero);
        QCOMPARE(otra[0], QStringLiteral("0"));
        QVERIFY(otra[2] != tomado.lockCode);
    }

    // A line under its minimum: the close answers "V", the order waits for the price approval released
    // from the counter; taken over before the approval it answers "V" again; after it, it closes.
    void aPriceUnderItsMinimumAsksTheApproval()
    {
        int n = 0;
        const Terminal t = venta(n);
        sql(QStringLiteral("UPDATE pedidos_det SET precio_final = 5, total = 5 WHERE serie = 'POS' AND numero = %1").arg(t.numero));
        QCOMPARE(cerrar(t, n, QStringLiteral("F")), QStringLiteral("V"));
        QCOMPARE(pedido(t, QStringLiteral("estado || '|' || reqprecio::text || '|' || (lockcode IS NULL)::text || '|' || idcliente")),
                 QStringLiteral("E|true|true|M%1").arg(n, 6, 10, QLatin1Char('0')));
        QCOMPARE(abiertos(), QStringList{QStringLiteral("%1 PENDIENTE DE AUTORIZACION DE PRECIOS").arg(t.numero)});

        const Terminal b = abrir(QStringLiteral("POS02"));
        const QStringList toma = tomar(b.lockCode, t.serie, t.numero);
        QCOMPARE(toma[0], QStringLiteral("0"));
        Terminal tb = t;
        tb.lockCode = toma[2];
        QCOMPARE(cerrar(tb, n, QStringLiteral("F")), QStringLiteral("V"));

        // Approved: taken over, it closes without asking again.
        sql(QStringLiteral("UPDATE pedidos_enc SET autprecio = 'S', estado = 'A', liberacion = now() WHERE serie = 'POS' AND numero = %1").arg(t.numero));
        QCOMPARE(abiertos(), QStringList{QStringLiteral("%1 PRECIOS AUTORIZADOS").arg(t.numero)});
        const Terminal c = abrir(QStringLiteral("POS02"));
        const QStringList otra = tomar(c.lockCode, t.serie, t.numero);
        QCOMPARE(otra[0], QStringLiteral("0"));
        tb.lockCode = otra[2];
        QCOMPARE(cerrar(tb, n, QStringLiteral("F")), QString());
        QCOMPARE(pedido(t, QStringLiteral("estado || cierre_pos")), QStringLiteral("AF"));
    }

    // A refused price goes back into entry when taken over, its approval voided.
    void aRefusedPriceReturnsToEntryWhenTakenOver()
    {
        int n = 0;
        const Terminal t = venta(n);
        sql(QStringLiteral("UPDATE pedidos_det SET precio_final = 5, total = 5 WHERE serie = 'POS' AND numero = %1").arg(t.numero));
        QCOMPARE(cerrar(t, n, QStringLiteral("G")), QStringLiteral("V"));
        sql(QStringLiteral("UPDATE pedidos_enc SET autprecio = 'N', estado = 'R' WHERE serie = 'POS' AND numero = %1").arg(t.numero));
        QCOMPARE(abiertos(), QStringList{QStringLiteral("%1 PRECIOS RECHAZADOS").arg(t.numero)});
        const Terminal b = abrir(QStringLiteral("POS02"));
        QCOMPARE(tomar(b.lockCode, t.serie, t.numero)[0], QStringLiteral("0"));
        QCOMPARE(pedido(t, QStringLiteral("estado || '|' || reqprecio::text || '|' || coalesce(autprecio, '-')")), QStringLiteral("P|false|-"));
    }

    // A counter cannot take over a sale another counter holds; the refused counter keeps its own sale
    // and code, which still work.
    void aHeldSaleIsNotTakenOver()
    {
        const Terminal a = abrir(QStringLiteral("POS01"));
        escanear(a, 1001, 1);
        const Terminal b = abrir(QStringLiteral("POS02"));
        escanear(b, 1001, 2);
        QCOMPARE(tomar(b.lockCode, a.serie, a.numero).mid(0, 2),
                 (QStringList{QStringLiteral("1"), QStringLiteral("EL PEDIDO POS-%1 ESTA SIENDO MODIFICADO EN OTRO EQUIPO").arg(a.numero)}));
        QCOMPARE(tomar(b.lockCode, QStringLiteral("PA"), 1)[1], QStringLiteral("EL PEDIDO NO EXISTE EN LA SERIE PA"));
        QCOMPARE(tomar(b.lockCode, QStringLiteral("POS"), 999999)[1], QStringLiteral("EL PEDIDO NO EXISTE EN LA SERIE POS"));
        const qint64 linea = sql(QStringLiteral("SELECT min(idtabla) FROM pedidos_det WHERE serie = 'POS' AND numero = %1").arg(b.numero)).toLongLong();
        QCOMPARE(error(CambiarCantidad(linea, base::Decimal(2), b.lockCode)), QString());
        QCOMPARE(pedido(b, QStringLiteral("lockcode")), b.lockCode);
    }

    // Two counters take over one held order at the same moment, again and again: exactly one gets it
    // and a new code; the other is told it is held, and its change of the order is refused.
    void twoCountersTakingOneOrderAtOnceOneWins()
    {
        for (int vuelta = 0; vuelta < 8; ++vuelta) {
            int n = 0;
            const Terminal t = venta(n);
            QCOMPARE(cerrar(t, n, QStringLiteral("G")), QString());
            const Terminal a = abrir(QStringLiteral("POS01"));
            const Terminal b = abrir(QStringLiteral("POS02"));
            std::atomic<int> listos = 0;
            QStringList ra, rb;
            auto correr = [&](const QString& lock, QStringList& salida) {
                try {
                    db::Connection c;
                    c.open(login);
                    ++listos;
                    while (listos.load() < 2) std::this_thread::yield();
                    db::RecordSet rs = c.execute(TomarPedido(lock, t.serie, t.numero));
                    salida = QStringList{rs.text(QStringLiteral("ERROR")), rs.text(QStringLiteral("ERRDESC")), rs.text(QStringLiteral("LockCode"))};
                } catch (const std::exception& e) {
                    salida = QStringList{QStringLiteral("!"), QString::fromUtf8(e.what()), QString()};
                }
                db::closeIdleSessions();
            };
            std::thread x([&] { correr(a.lockCode, ra); });
            std::thread y([&] { correr(b.lockCode, rb); });
            x.join();
            y.join();
            QCOMPARE(QSet<QString>({ra[0], rb[0]}), (QSet<QString>{QStringLiteral("0"), QStringLiteral("1")}));
            const QStringList& ganador = ra[0] == QLatin1String("0") ? ra : rb;
            const QStringList& perdedor = ra[0] == QLatin1String("0") ? rb : ra;
            const QString perdio = ra[0] == QLatin1String("0") ? b.lockCode : a.lockCode;
            QCOMPARE(perdedor[1], QStringLiteral("EL PEDIDO POS-%1 ESTA SIENDO MODIFICADO EN OTRO EQUIPO").arg(t.numero));
            QCOMPARE(pedido(t, QStringLiteral("lockcode")), ganador[2]);
            const qint64 linea = sql(QStringLiteral("SELECT min(idtabla) FROM pedidos_det WHERE serie = 'POS' AND numero = %1").arg(t.numero)).toLongLong();
            QCOMPARE(error(CambiarCantidad(linea, base::Decimal(2), perdio)), QStringLiteral("EL PEDIDO ESTA SIENDO MODIFICADO EN OTRO EQUIPO"));
            QCOMPARE(error(CambiarCantidad(linea, base::Decimal(2), ganador[2])), QString());
            sql(QStringLiteral("UPDATE pedidos_enc SET estado = 'X' WHERE pos AND estado <> 'F'"));
        }
    }

    // Closing the counter on a taken-over order releases it, whoever started it; one waiting for its
    // approval is only released.
    void closingTheCounterReleasesATakenOverOrder()
    {
        int n = 0;
        const Terminal t = venta(n);
        QCOMPARE(cerrar(t, n, QStringLiteral("G")), QString());
        testsupport::entrar(QStringLiteral("admin"));
        const Terminal b = abrir(QStringLiteral("POS02"));
        const QStringList toma = tomar(b.lockCode, t.serie, t.numero);
        QCOMPARE(toma[0], QStringLiteral("0"));
        QCOMPARE(error(Cerrar(t.serie, t.numero, toma[2])), QString());
        QCOMPARE(pedido(t, QStringLiteral("estado || '|' || (lockcode IS NULL)::text")), QStringLiteral("P|true"));
        QCOMPARE(abiertos().size(), 1);
    }

    void theFiscalCreditCashBoxCheck()
    {
        QCOMPARE(error(RevisarCaja(1)), QStringLiteral("LA EMPRESA NO EMITE COMPROBANTES DE CREDITO FISCAL"));
        sql(QStringLiteral("INSERT INTO parametros (parametro, valor) VALUES ('CCF', 'S') ON CONFLICT (parametro) DO UPDATE SET valor = 'S'"));
        QCOMPARE(error(RevisarCaja(1)), QString());
        QCOMPARE(error(RevisarCaja(7)), QStringLiteral("LA CAJA 7 NO EXISTE O ESTA INACTIVA"));
        sql(QStringLiteral("UPDATE cajas SET estado = 'I' WHERE idcaja = 2"));
        QCOMPARE(error(RevisarCaja(2)), QStringLiteral("LA CAJA 2 NO EXISTE O ESTA INACTIVA"));
        sql(QStringLiteral("DELETE FROM parametros WHERE parametro = 'CCF'"));
    }
};

QTEST_GUILESS_MAIN(tst_CierreMostrador)
#include "tst_cierremostrador.moc"
