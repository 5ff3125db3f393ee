/*
 * Exercises the database's own rules for customer records, each checked by the message it returns
 * and by the rows left behind. A statement built by the helpers runs on a connection that carries
 * a login's key, and its answer is reduced to an error text, empty when the call was accepted.
 * Direct SQL through testsupport then reads what was really stored or arranges rows the calls
 * cannot. The test slots share one database created at the start, so rows written by one remain
 * for those after it.
 */
#include "base/globales.h"
#include "customers/frmcat_clientesdata_logica.h"
#include "customers/frmcat_clientesdirecciones_logica.h"
#include "customers/frmcat_segcan_logica.h"
#include "db/connection.h"
#include "db/connectioninfo.h"
#include "db/respuesta.h"
#include "support/testdb.h"

#include <QtTest>
#include <mutex>
#include <thread>
#include <vector>

// What the database itself guards in the customer record, whoever calls it: codes, the change log,
// and who may write.
class tst_ClientesServidor : public QObject {
    Q_OBJECT

    // A session of its own: the key of a login, stated on a connection of this test.
    struct SesionPropia {
        db::Connection c;
        // Logs in and states the key in one go, so statements sent later through this object run
        // under that login. In this test ventas1 has a password of its own, while any other login
        // uses its name as password.
        explicit SesionPropia(const QString& usuario)
        {
            const QString clave = usuario == QLatin1String("ventas1") ? QStringLiteral("clave1") : usuario;
            c.open(db::ConnectionInfo::fromText(::Sesion::gCadenaConexion));
            const db::RecordSet rs = c.execute(db::Statement::opcion(QStringLiteral("xopGetUsuarios"), QStringLiteral("03"))
                                                   .text(QStringLiteral("IdUsuario"), usuario)
                                                   .text(QStringLiteral("Contrasena"), clave));
            // The false argument makes the setting last for the whole database session. With true
            // it would end with the current transaction, and the statements that follow would run
            // without a key.
            c.execute(db::Statement::sql(QStringLiteral("SELECT set_config('moravel.sesion', $1, false)"))
                          .bind(db::Value::text(rs.text(QStringLiteral("Sesion")))));
        }
        // The pooled connection goes back with the program's own session stated again.
        ~SesionPropia()
        {
            // Must come before close: the setting outlives single statements, so the next user of
            // the pooled connection would otherwise still act as this test's login.
            c.execute(db::Statement::sql(QStringLiteral("SELECT set_config('moravel.sesion', $1, false)")).bind(db::Value::text(db::sessionKey())));
            c.close();
        }
        // An empty text means the database accepted the statement, which is why successes are
        // compared with QString().
        QString error(const db::Statement& s) { return db::leerRespuesta(c.execute(s)).texto; }
    };

    // The calls as the customer window sends them.
    static frmCat_ClientesDataLogica::Cliente cliente(const QString& nombre, const QString& vendedor = QStringLiteral("001"))
    {
        frmCat_ClientesDataLogica::Cliente c;
        c.nombre = nombre;
        c.direccion = QStringLiteral("CIUDAD");
        // The concurrency test looks for this same text in direccion1 to prove that the address
        // was stored along with the customer.
        c.linea1 = QStringLiteral("CIUDAD");
        c.telefono = QStringLiteral("N/A");
        c.nit = QStringLiteral("C/F");
        c.vendedor = vendedor;
        return c;
    }
    static db::Statement crear(const QString& nombre)
    {
        return frmCat_ClientesDataLogica::SentenciaGrabar(cliente(nombre), true, QString(), true, QString());
    }
    // Sends the complete record, not just the new name, so the address, phone and tax fields are
    // those of cliente(). An unknown seller code, such as 999, makes a change the database
    // refuses.
    static db::Statement cambiar(const QString& codigo, const QString& nombre, const QString& vendedor = QStringLiteral("001"))
    {
        return frmCat_ClientesDataLogica::SentenciaGrabar(cliente(nombre, vendedor), false, codigo, true, QString());
    }
    static db::Statement bitacora(const QString& codigo, const QString& texto)
    {
        return frmCat_ClientesDataLogica::SentenciaBitacora(codigo, QString(), texto);
    }
    static QString q(const QString& s) { return testsupport::sql(s); }

private slots:
    void initTestCase() { testsupport::freshDatabase(); }

    // Two sessions creating customers at the same moment get a code each, never the same one.
    void twoSessionsCreatingAtOnceGetTwoCodes()
    {
        constexpr int porSesion = 25;
        const int antes = q(QStringLiteral("SELECT count(*) FROM clientes")).toInt();
        std::vector<QString> errores;
        std::mutex guarda;
        std::vector<std::thread> hilos;
        for (const char* usuario : {"admin", "ventas1"}) {
            // The login is captured by value because the loop variable changes while the thread
            // runs; the rest is by reference, which holds because the threads are joined before
            // those locals go away.
            hilos.emplace_back([&, usuario] {
                // An exception leaving a thread function would terminate the whole program, so
                // failures are collected as text and checked on the main thread.
                try {
                    SesionPropia s{QLatin1String(usuario)};
                    for (int i = 0; i < porSesion; ++i) {
                        const QString e = s.error(crear(QStringLiteral("CLIENTE %1 %2").arg(QLatin1String(usuario)).arg(i)));
                        if (!e.isEmpty()) throw std::runtime_error(e.toStdString());
                    }
                } catch (const std::exception& e) {
                    std::lock_guard<std::mutex> l(guarda);
                    errores.push_back(QString::fromUtf8(e.what()));
                }
                // Placed after the try block so that the session has already been destroyed and
                // has returned its connection, on the failure path too.
                db::closeIdleSessions();
            });
        }
        // After the joins errores can be read without the mutex, and all the inserts are finished
        // before the counts.
        for (auto& h : hilos) h.join();
        // Checked ahead of the counts so that a failure shows the database's message instead of a
        // wrong number. The conditional keeps front() from being called on an empty vector.
        QVERIFY2(errores.empty(), errores.empty() ? "" : qPrintable(errores.front()));
        QCOMPARE(q(QStringLiteral("SELECT count(*) FROM clientes")).toInt(), antes + 2 * porSesion);
        // Two sessions of 25 customers must give 50 different codes; one shared code would bring
        // this down to 49.
        QCOMPARE(q("SELECT count(DISTINCT idcliente) FROM clientes WHERE nombre LIKE 'CLIENTE %'").toInt(), 2 * porSesion);
        QCOMPARE(q("SELECT count(*) FROM clientes_direcciones d JOIN clientes c USING (idcliente) "
                   "WHERE c.nombre LIKE 'CLIENTE %' AND d.tipo = 'P' AND d.direccion1 = 'CIUDAD'").toInt(),
                 2 * porSesion);
        QCOMPARE(q("SELECT min(length(idcliente)) FROM clientes WHERE nombre LIKE 'CLIENTE %'"), QStringLiteral("5"));
    }

    // The log takes a change only from the session that just stored it, once; a refused update
    // leaves nothing to log.
    void theLogTakesOnlyAChangeItsSessionStored()
    {
        // Both sessions use the same login, so a refusal to the second can only depend on the
        // session, not on the user.
        SesionPropia una(QStringLiteral("admin")), otra(QStringLiteral("admin"));
        const QString sinCambio = QStringLiteral("NO HAY CAMBIOS GRABADOS DEL CLIENTE QUE REGISTRAR");
        QCOMPARE(una.error(bitacora(QStringLiteral("00002"), QStringLiteral("inventado"))), sinCambio);
        QCOMPARE(una.error(cambiar(QStringLiteral("00002"), QStringLiteral("CONSUMIDOR FINAL"), QStringLiteral("999"))),
                 QStringLiteral("EL VENDEDOR NO EXISTE"));
        QCOMPARE(una.error(bitacora(QStringLiteral("00002"), QStringLiteral("inventado"))), sinCambio);
        QCOMPARE(una.error(cambiar(QStringLiteral("00002"), QStringLiteral("CONSUMIDOR FINAL ; 'X'"))), QString());
        // Has to run before the first session logs its change; afterwards the refusal could just
        // mean that the change was already used up.
        QCOMPARE(otra.error(bitacora(QStringLiteral("00002"), QStringLiteral("ajeno"))), sinCambio);
        QCOMPARE(una.error(bitacora(QStringLiteral("00002"), QStringLiteral("El usuario modifico el nombre"))), QString());
        QCOMPARE(una.error(bitacora(QStringLiteral("00002"), QStringLiteral("otra vez"))), sinCambio);
        // string_agg would join several rows with commas, so this exact text also proves that
        // there is a single entry.
        QCOMPARE(q("SELECT string_agg(cambios || '/' || idusuario, ',') FROM clientes_bitacora WHERE idcliente = '00002'"),
                 QStringLiteral("El usuario modifico el nombre/admin"));
        QCOMPARE(q("SELECT nombre FROM clientes WHERE idcliente = '00002'"), QStringLiteral("CONSUMIDOR FINAL ; 'X'"));
    }

    // The order form's seller may create a customer, not change one, nor keep the catalogs.
    void whoMayWriteIsTheDatabasesToSay()
    {
        SesionPropia vendedor(QStringLiteral("ventas1"));
        const QString sinAcceso = QStringLiteral("NO POSEE ACCESO A ESTA OPCION [%1], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA");
        QCOMPARE(vendedor.error(crear(QStringLiteral("CLIENTE DEL VENDEDOR"))), QString());
        QCOMPARE(vendedor.error(cambiar(QStringLiteral("00002"), QStringLiteral("OTRO NOMBRE"))), sinAcceso.arg(QStringLiteral("VC6")));
        QCOMPARE(vendedor.error(frmCat_SegCanLogica::Grabar(QStringLiteral("S"), true, 0, QStringLiteral("X"), QStringLiteral("SEGMENTO X"),
                                                            QString())),
                 sinAcceso.arg(QStringLiteral("VC13")));
        QCOMPARE(vendedor.error(db::Statement::opcion(QStringLiteral("xopSetTransporteCliente"), QStringLiteral("01"))
                                    .text(QStringLiteral("Nombre"), QStringLiteral("FLETES"))
                                    .text(QStringLiteral("Direccion"), QString())
                                    .text(QStringLiteral("Telefono"), QString())
                                    .text(QStringLiteral("Contacto"), QString())
                                    .text(QStringLiteral("Usuario"), QString())),
                 sinAcceso.arg(QStringLiteral("VC11")));
        // No value sent by this test names ventas1 as creator, so the stored name has to come from
        // the key stated on the connection.
        QCOMPARE(q("SELECT idusuariocrea FROM clientes WHERE nombre = 'CLIENTE DEL VENDEDOR'"), QStringLiteral("ventas1"));
    }

    // Codes of an address belong together; a delivery address that an order names stays.
    void addressesKeepTheirPlacesAndTheirOrders()
    {
        SesionPropia s(QStringLiteral("admin"));
        auto direccion = [](const QString& pais, const QString& estado, const QString& ciudad) {
            frmCat_ClientesDireccionesLogica::Direccion d;
            d.linea1 = QStringLiteral("BODEGA DEL PUERTO");
            d.idPais = pais;
            d.idEstado = estado;
            d.idCiudad = ciudad;
            d.cp = QStringLiteral("123");
            return frmCat_ClientesDireccionesLogica::SentenciaGrabar(d, QStringLiteral("E"), true, QString(), QStringLiteral("00004"), QString());
        };
        // The city is empty here as well, yet the expected message is about the state, so that
        // check is answered first.
        QCOMPARE(s.error(direccion(QStringLiteral("HN"), QStringLiteral("01"), QString())), QStringLiteral("EL ESTADO/DEPTO. NO PERTENECE AL PAIS"));
        QCOMPARE(s.error(direccion(QStringLiteral("GT"), QStringLiteral("09"), QStringLiteral("01001"))),
                 QStringLiteral("LA CIUDAD NO PERTENECE AL ESTADO/DEPTO."));
        QCOMPARE(s.error(direccion(QStringLiteral("GT"), QStringLiteral("09"), QString())), QStringLiteral("DEBE SELECCIONAR UNA CIUDAD"));
        QCOMPARE(s.error(direccion(QStringLiteral("gt"), QStringLiteral("09"), QStringLiteral("09001"))), QString());
        // The address was sent with postal code 123, but 09001 is expected in the table, the same
        // text as the city code. The lowercase gt was accepted too.
        QCOMPARE(q("SELECT codigopostal FROM clientes_direcciones WHERE direccion1 = 'BODEGA DEL PUERTO'"), QStringLiteral("09001"));

        auto borrar = [](int id) {
            return db::Statement::opcion(QStringLiteral("xopSetClientesDirecciones"), QStringLiteral("04")).integer(QStringLiteral("IdDireccion"), id);
        };
        QCOMPARE(s.error(borrar(1)), QStringLiteral("NO PUEDE ELIMINAR LA DIRECCION PRINCIPAL"));
        // Inserted directly with a fixed id so that the order below can point to it and the
        // deletion can name it.
        q("INSERT INTO clientes_direcciones (iddireccion, idcliente, tipo, direccion1) VALUES (90, '00001', 'E', 'ENTREGA USADA')");
        q("UPDATE pedidos_enc SET iddireccion = 90 WHERE serie = 'PA' AND numero = 1");
        QCOMPARE(s.error(borrar(90)), QStringLiteral("LA DIRECCION ESTA EN PEDIDOS Y NO PUEDE ELIMINARSE, MARQUELA INACTIVA"));

        // The order form's delivery addresses: active ones, the principal first, with their place.
        q("UPDATE clientes_direcciones SET estado = 'I' WHERE iddireccion = 90");
        const db::RecordSet rs = s.c.execute(db::Statement::opcion(QStringLiteral("xopGetClientesDirecciones"), QStringLiteral("04"))
                                                 .text(QStringLiteral("IdCliente"), QStringLiteral("00001")));
        // Address 90 also belongs to customer 00001 but is now inactive, so it must not be among
        // these two rows.
        QCOMPARE(rs.rowCount(), 2);
        QCOMPARE(rs.text(QStringLiteral("Direccion")), QStringLiteral("5 AVENIDA 10-20 ZONA 1, GUATEMALA, GUATEMALA"));
        QCOMPARE(rs.text(QStringLiteral("IdDireccion")), QStringLiteral("1"));
    }
};

QTEST_GUILESS_MAIN(tst_ClientesServidor)
#include "tst_ClientesServidor.moc"
