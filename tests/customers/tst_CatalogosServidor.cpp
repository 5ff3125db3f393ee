#include "base/globales.h"
#include "db/connection.h"
#include "db/connectioninfo.h"
#include "db/error.h"
#include "support/testdb.h"

#include <QtTest>

// What the customers' catalogue procedures answer, whoever calls them: the refusals in their order,
// the answer's columns, and what each one stores.
class tst_CatalogosServidor : public QObject {
    Q_OBJECT

    // The whole answer of a call, as the workstation's login sends it in the session of the user last
    // logged in: the column names, then a line a row; a raised refusal as "!" and its words.
    static QString responder(const QString& llamada)
    {
        try {
            db::Connection c;
            c.open(db::ConnectionInfo::fromText(::Sesion::gCadenaConexion));
            db::RecordSet rs = c.execute(db::Statement::sql(llamada));
            QStringList lineas, columnas;
            for (int i = 0; i < rs.columnCount(); ++i) columnas << rs.columnName(i);
            lineas << columnas.join(QLatin1Char('|'));
            for (; !rs.eof(); rs.next()) {
                QStringList valores;
                for (int i = 0; i < rs.columnCount(); ++i)
                    valores << (rs.field(i).isNull() ? QStringLiteral("<null>") : rs.field(i).toString());
                lineas << valores.join(QLatin1Char('|'));
            }
            return lineas.join(QLatin1Char('\n'));
        } catch (const db::Error& e) {
            return QLatin1Char('!') + e.message();
        }
    }

    // The user who holds every right; "ventas1" holds none of these catalogues'.
    const QString u = QStringLiteral("admin");

    static QString sinAcceso(const char* opcion)
    {
        return QStringLiteral("Error\nNO POSEE ACCESO A ESTA OPCION [%1], CONSULTE CON EL ADMINISTRADOR DEL SISTEMA")
            .arg(QLatin1String(opcion));
    }
    // A row's name in a group of rows.
    static QByteArray nombre(const QByteArray& grupo, const char* fila) { return grupo + ": " + fila; }
    static QString error(const QString& texto) { return QStringLiteral("Error\n") + texto; }

    // Each row: what the owner arranges first, who calls, the call, its whole answer, and a look at the
    // tables after it (as the owner) with what it must read. Rows run in order on one database.
    void casos()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("llamada");
        QTest::addColumn<QString>("respuesta");
        QTest::addColumn<QString>("despues");
        QTest::addColumn<QString>("queda");
    }
    static void caso(const QByteArray& nombre, const QString& usuario, const QString& llamada, const QString& respuesta,
                     const QString& despues = QString(), const QString& queda = QString(), const QString& antes = QString())
    {
        QTest::newRow(nombre.constData()) << antes << usuario << llamada << respuesta << despues << queda;
    }

    void correr()
    {
        QFETCH(QString, antes);
        QFETCH(QString, usuario);
        QFETCH(QString, llamada);
        QFETCH(QString, respuesta);
        QFETCH(QString, despues);
        QFETCH(QString, queda);
        for (const QString& paso : antes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) testsupport::sql(paso);
        if (Sesion::gIdUsuario != usuario) testsupport::entrar(usuario);
        QCOMPARE(responder(llamada), respuesta);
        if (!despues.isEmpty()) QCOMPARE(testsupport::sql(despues), queda);
    }

private slots:
    void initTestCase() { testsupport::freshDatabase(); }

    // The internal functions behind the procedures take the user as a plain value: the workstations' login
    // may not call them, only the procedures that state the session's user.
    void internalFunctionsAreNotTheLogins_data()
    {
        casos();
        const QString negado = QStringLiteral("!El servidor de base de datos no pudo completar la operacion\npermission denied for function %1");
        const struct {
            const char* funcion;
            const char* argumentos;
        } internas[] = {
            {"grabar_canal_segmento", "false, true, NULL, 'TV9', 'TELEVENTA', 'admin'"},
            {"grabar_direccion", "'admin', false, true, NULL, 'A', '00001', 'BODEGA SUR', '', '', '', '', ''"},
            {"asignar_a_agencia", "'admin', 2, true, '01', false"},
            {"grabar_comision", "'admin', true, 0, '2025-01-01', '2025-01-31', '002', 1, ''"},
            {"grabar_transporte", "'admin', true, NULL, 'CARGA', '', '', ''"},
            {"grabar_cliente_interno", "'admin', true, '00001', 5, 'A', 0, ''"},
            {"grabar_contacto", "'admin', true, '00001', NULL, 'LUIS', '', '', ''"},
            {"grabar_vendedor", "'admin', true, 'V9', 'VENDEDOR NUEVE', '', '', '', '', 'A', 0, 0"},
        };
        for (const auto& i : internas)
            caso(i.funcion, u,
                 QStringLiteral("SELECT %1(%2)").arg(QLatin1String(i.funcion), QLatin1String(i.argumentos)),
                 negado.arg(QLatin1String(i.funcion)));
    }
    void internalFunctionsAreNotTheLogins() { correr(); }

    // Every write asks for the session user's right first, before its values or the row it names; "ventas1"
    // holds none of these rights. Nothing is stored.
    void eachWriteAsksItsRightFirst_data()
    {
        casos();
        const struct {
            const char* llamada;
            const char* derecho;
            bool errdesc;  // answers ERROR and ERRDESC rather than Error
        } llamadas[] = {
            {"xopsetcanalventa_01('', '', NULL)", "VC12", false},
            {"xopsetcanalventa_02(1, '', '', '')", "VC12", false},
            {"xopsetsegmentoventa_01('', '', NULL)", "VC13", false},
            {"xopsetsegmentoventa_02(1, '', '', '')", "VC13", false},
            {"xopsetclientesdirecciones_01('99999', '', '', 'XX', '', '', '', '')", "VC6", false},
            {"xopsetclientesdirecciones_02('A', '99999', '', '', 'XX', '', '', '', '')", "VC6", false},
            {"xopsetclientesdirecciones_03(2, 'A', '99999', '', '', 'XX', '', '', '', '')", "VC6", false},
            {"xopsetventasagencias_03(99, '01')", "VC16", false},
            {"xopsetventasagencias_04(99, 'ZZ')", "VC16", false},
            {"xopsetventasagencias_05(99, '99')", "VC16", false},
            {"xopsetventasagencias_06(99, 'ZZ')", "VC16", false},
            {"xopsetvendedores_a('', '', '', '', '', '', 'X', 0, 0)", "VC0", true},
            {"xopsetvendedores_b('', '', '', '', '', '', 'X', 0, 0)", "VC0", true},
            {"xopsetvendedores_j(NULL, NULL, '', '999', 0, 0, '')", "VC0", false},
            {"xopsetvendedores_k(NULL, NULL, '', '999', 0, 0, '')", "VC0", false},
            {"xopsettransportecliente_01('', '', '', '', '')", "VC11", false},
            {"xopsettransportecliente_02(99, '', '', '', '', '')", "VC11", false},
            {"xopsetclienteinterno_01('', 200, 'Z', '', '', 5)", "VC22", false},
            {"xopsetclienteinterno_02('', 200, 'Z', '', '', 5)", "VC22", false},
            {"xopsetclientes_02('99999', '', '', '', '', '')", "VC6", false},
            {"xopsetclientes_03(99, '', '', '', '', '')", "VC6", false},
        };
        const QString tablas = QStringLiteral(
            "SELECT concat_ws(',', (SELECT count(*) FROM canalventa), (SELECT count(*) FROM segmentoventa), "
            "(SELECT count(*) FROM clientes_direcciones), (SELECT count(*) FROM ventasagencias_bodegas), "
            "(SELECT count(*) FROM ventasagencias_series), (SELECT count(*) FROM vendedores), "
            "(SELECT count(*) FROM vendedores_comisiones), (SELECT count(*) FROM transporte_cliente), "
            "(SELECT count(*) FROM clienteinterno), (SELECT count(*) FROM clientes_contactos))");
        const QString cuentas = testsupport::sql(tablas);
        for (const auto& l : llamadas) {
            const QString texto = sinAcceso(l.derecho).mid(6);
            caso(l.llamada, QStringLiteral("ventas1"), QStringLiteral("SELECT * FROM %1").arg(QLatin1String(l.llamada)),
                 l.errdesc ? QStringLiteral("ERROR|ERRDESC\n1|") + texto : sinAcceso(l.derecho), tablas, cuentas);
        }
    }
    void eachWriteAsksItsRightFirst() { correr(); }

    // Channels and segments: one set of rules for two catalogues, each with its own right and words.
    void channelsAndSegments_data()
    {
        casos();
        struct Catalogo {
            const char* nombre;
            QString tabla, id, noExiste;
        };
        for (const Catalogo& k : {Catalogo{"channel", QStringLiteral("canalventa"), QStringLiteral("idcanalventa"),
                                           QStringLiteral("EL CANAL NO EXISTE")},
                                  Catalogo{"segment", QStringLiteral("segmentoventa"), QStringLiteral("idsegmentoventa"),
                                           QStringLiteral("EL SEGMENTO NO EXISTE")}}) {
            const QString crear = QStringLiteral("SELECT * FROM xopset%1_01(%2, %3, NULL)").arg(k.tabla);
            const QString cambiar = QStringLiteral("SELECT * FROM xopset%1_02(%2, %3, %4, '')").arg(k.tabla);
            const QString cuenta = QStringLiteral("SELECT count(*) FROM %1").arg(k.tabla);
            const QString fila = QStringLiteral("SELECT codigo || '/' || %1 || '/' || coalesce(idusuariocrea, '-') || '/' || "
                                                "coalesce(idusuariomodifica, '-') FROM %1 WHERE codigo = 'TV1'")
                                     .arg(k.tabla);
            const QByteArray g = k.nombre;
            caso(nombre(g, "new without code"), u, crear.arg("'  '", "'A'"), error(QStringLiteral("EL CODIGO ES OBLIGATORIO")));
            caso(nombre(g, "new with a null code"), u, crear.arg("NULL", "'TELEVENTA'"), error(QStringLiteral("EL CODIGO ES OBLIGATORIO")));
            caso(nombre(g, "new with a six-letter code"), u, crear.arg("'TV1234'", "'A'"),
                 error(QStringLiteral("EL CODIGO NO PUEDE TENER MAS DE 5 CARACTERES")));
            caso(nombre(g, "new with three letters of description"), u, crear.arg("'TV1'", "'  ABC  '"),
                 error(QStringLiteral("LA DESCRIPCION ES OBLIGATORIA")));
            caso(nombre(g, "new with a long description"), u, crear.arg("'TV1'", "repeat('D', 101)"),
                 error(QStringLiteral("LA DESCRIPCION NO PUEDE TENER MAS DE 100 CARACTERES")), cuenta, QStringLiteral("2"));
            caso(nombre(g, "new"), u, crear.arg("'TV1'", "repeat('D', 100)"), error(QString()),
                 fila, QStringLiteral("TV1/%1/admin/-").arg(QString(100, QLatin1Char('D'))));
            caso(nombre(g, "new with a code taken in other letters"), u, crear.arg("'tv1'", "'OTRA COSA'"),
                 error(QStringLiteral("EL CODIGO YA EXISTE")), cuenta, QStringLiteral("3"));
            caso(nombre(g, "change of a missing row, values first"), u, cambiar.arg("99", "'TV12345'", "'ALGO'"),
                 error(QStringLiteral("EL CODIGO NO PUEDE TENER MAS DE 5 CARACTERES")));
            caso(nombre(g, "change of a missing row"), u, cambiar.arg("99", "'TV2'", "'ALGO'"), error(k.noExiste));
            caso(nombre(g, "change of a null row"), u, cambiar.arg("NULL", "'TV2'", "'ALGO'"), error(k.noExiste), cuenta, QStringLiteral("3"));
            caso(nombre(g, "change to a code taken"), u, cambiar.arg("1", "'TV1'", "'ALGO'"), error(QStringLiteral("EL CODIGO YA EXISTE")));
            caso(nombre(g, "change"), u, cambiar.arg("2", "'TV2'", "'NUEVA'"), error(QString()),
                 QStringLiteral("SELECT string_agg(concat_ws('/', codigo, %2, idusuariocrea, idusuariomodifica), ',' ORDER BY %1) FROM %2")
                     .arg(k.id, k.tabla),
                 QStringLiteral("%1/admin,TV2/NUEVA/admin/admin,TV1/%2/admin")
                     .arg(k.tabla == QLatin1String("canalventa") ? QStringLiteral("DIR/DIRECTO") : QStringLiteral("MAY/MAYORISTA"),
                          QString(100, QLatin1Char('D'))));
        }
    }
    void channelsAndSegments() { correr(); }

    // A customer's addresses: the principal one (stored or created), delivery ones, and how both read back.
    void addresses_data()
    {
        casos();
        const QString principal = QStringLiteral("SELECT * FROM xopsetclientesdirecciones_01(%1, %2, %3, %4, %5, %6, %7, '')");
        const QString entrega = QStringLiteral("SELECT * FROM xopsetclientesdirecciones_02(%1, %2, %3, %4, %5, %6, %7, %8, '')");
        const QString cambio = QStringLiteral("SELECT * FROM xopsetclientesdirecciones_03(%1, %2, %3, %4, %5, %6, %7, %8, %9, '')");
        const QString lugar = QStringLiteral(
            "SELECT concat_ws('/', tipo, direccion1, direccion2, estado, idpais, idestado, idciudad, coalesce(codigopostal, '-'), "
            "departamento, municipio, coalesce(idusuariocrea, '-'), coalesce(idusuariomodifica, '-'), "
            "(fechamodifica IS NOT NULL)::text) FROM clientes_direcciones WHERE %1");
        const QString columnas = QStringLiteral("Linea1|Linea2|IdPais|Pais|IdEstado|Estado|IdCiudad|Ciudad|CP|IdUsuarioCrea|FechaCrea|"
                                                "IdUsuarioModifica|FechaModifica|Estatus");

        caso("principal: a missing customer, before the address", u, principal.arg("'99999'", "''", "''", "'XX'", "''", "''", "''"),
             error(QStringLiteral("EL CLIENTE NO EXISTE")));
        caso("principal: a country that is not", u, principal.arg("'00002'", "'7 CALLE 1-1'", "''", "'XX'", "''", "''", "''"),
             error(QStringLiteral("EL PAIS NO EXISTE")));
        caso("principal: a short first line", u, principal.arg("'00002'", "'  CALLE  '", "''", "'HN'", "''", "''", "''"),
             error(QStringLiteral("LA DIRECCION ES OBLIGATORIA")));
        caso("principal: stored, the postal code is the city's in Guatemala", u,
             principal.arg("'00002'", "'7 CALLE 1-1 '", "'ZONA 2'", "' gt '", "' 01 '", "'01008'", "'zzz'"), error(QString()),
             lugar.arg("idcliente = '00002' AND tipo = 'P'") + QStringLiteral(" UNION ALL SELECT direccion FROM clientes WHERE idcliente = '00002'"),
             QStringLiteral("P/7 CALLE 1-1 /ZONA 2/A/GT/01/01008/01008/GUATEMALA/MIXCO/-/admin/true"));
        caso("principal: the customer's address text follows", u, QStringLiteral("SELECT 1 AS uno"), QStringLiteral("uno\n1"),
             QStringLiteral("SELECT direccion || '/' || idusuariomodifica FROM clientes WHERE idcliente = '00002'"),
             QStringLiteral("7 CALLE 1-1 ZONA 2/admin"));
        caso("principal: created when missing, elsewhere its own postal code", u,
             principal.arg("'00003'", "'AVENIDA CIRCUNVALACION'", "NULL", "'HN'", "'05'", "'0501'", "' 21101 '"), error(QString()),
             lugar.arg("idcliente = '00003' AND tipo = 'P'"),
             QStringLiteral("P/AVENIDA CIRCUNVALACION//A/HN/05/0501/21101/CORTES/SAN PEDRO SULA/admin/-/false"),
             QStringLiteral("UPDATE pedidos_enc SET iddireccion = NULL WHERE iddireccion = 4; "
                            "DELETE FROM clientes_direcciones WHERE iddireccion = 4"));
        caso("principal: read back", u,
             QStringLiteral("SELECT \"Linea1\", \"Linea2\", \"IdPais\", \"Pais\", \"IdEstado\", \"Estado\", \"IdCiudad\", "
                            "\"Ciudad\", \"CP\", \"IdUsuarioCrea\", \"FechaCrea\" IS NOT NULL AS crea, \"IdUsuarioModifica\", "
                            "\"FechaModifica\", \"Estatus\" FROM xopgetclientesdirecciones_01('00003')"),
             QStringLiteral("Linea1|Linea2|IdPais|Pais|IdEstado|Estado|IdCiudad|Ciudad|CP|IdUsuarioCrea|crea|IdUsuarioModifica|"
                            "FechaModifica|Estatus\n"
                            "AVENIDA CIRCUNVALACION||HN|HONDURAS|05|CORTES|0501|SAN PEDRO SULA|21101|admin|1|<null>|<null>|A"));

        caso("delivery: a missing customer", u, entrega.arg("'A'", "'99999'", "'BODEGA NORTE'", "''", "''", "''", "''", "''"),
             error(QStringLiteral("EL CLIENTE NO EXISTE")));
        caso("delivery: Guatemala without a state", u, entrega.arg("'A'", "'00002'", "'BODEGA NORTE'", "''", "'GT'", "''", "''", "''"),
             error(QStringLiteral("DEBE SELECCIONAR UN ESTADO/DEPTO.")));
        caso("delivery: a second line too long", u,
             entrega.arg("'A'", "'00002'", "'BODEGA NORTE'", "repeat('x', 150)", "''", "''", "''", "''"),
             error(QStringLiteral("UNA LINEA DE LA DIRECCION NO PUEDE TENER MAS DE 149 CARACTERES")),
             QStringLiteral("SELECT count(*) FROM clientes_direcciones WHERE idcliente = '00002'"), QStringLiteral("1"));
        caso("delivery: added inactive", u, entrega.arg("'I'", "'00002'", "'BODEGA NORTE'", "NULL", "'HN'", "'08'", "'0801'", "''"),
             error(QString()), lugar.arg("idcliente = '00002' AND tipo = 'E'"),
             QStringLiteral("E/BODEGA NORTE//I/HN/08/0801/-/FRANCISCO MORAZAN/TEGUCIGALPA/admin/-/false"));
        caso("delivery: any other state is active", u, entrega.arg("'X'", "'00002'", "'BODEGA SUR'", "'LOCAL 2'", "''", "''", "''", "' 1 '"),
             error(QString()), lugar.arg("idcliente = '00002' AND direccion1 = 'BODEGA SUR'"),
             QStringLiteral("E/BODEGA SUR/LOCAL 2/A/1/admin/-/false"));

        caso("change: a missing customer", u, cambio.arg("2", "'A'", "'99999'", "'BODEGA 4'", "''", "''", "''", "''", "''"),
             error(QStringLiteral("EL CLIENTE NO EXISTE")));
        caso("change: a city of another state", u,
             cambio.arg("2", "'A'", "'00001'", "'BODEGA 4'", "''", "'GT'", "'09'", "'01001'", "''"),
             error(QStringLiteral("LA CIUDAD NO PERTENECE AL ESTADO/DEPTO.")));
        caso("change: the principal address is not a delivery one", u,
             cambio.arg("1", "'A'", "'00001'", "'BODEGA 4 NUEVA'", "''", "''", "''", "''", "''"),
             error(QStringLiteral("LA DIRECCION DE ENTREGA NO EXISTE")));
        caso("change: another customer's address", u,
             cambio.arg("2", "'A'", "'00002'", "'BODEGA 4 NUEVA'", "''", "''", "''", "''", "''"),
             error(QStringLiteral("LA DIRECCION DE ENTREGA NO EXISTE")), lugar.arg("iddireccion = 2"),
             QStringLiteral("E/BODEGA 4, KM 15 CARRETERA AL PACIFICO/VILLA NUEVA/A/GT/01/01015/01015/GUATEMALA/VILLA NUEVA/-/-/false"));
        caso("change: stored", u, cambio.arg("2", "'I'", "'00001'", "'BODEGA 9 NUEVA'", "NULL", "'GT'", "'09'", "'09002'", "'999'"),
             error(QString()), lugar.arg("iddireccion = 2"),
             QStringLiteral("E/BODEGA 9 NUEVA//I/GT/09/09002/09002/QUETZALTENANGO/SALCAJA/-/admin/true"));
        caso("change: read back by its number", u,
             QStringLiteral("SELECT \"Linea1\", \"Pais\", \"Ciudad\", \"CP\", \"IdUsuarioModifica\", \"Estatus\" "
                            "FROM xopgetclientesdirecciones_05(2)"),
             QStringLiteral("Linea1|Pais|Ciudad|CP|IdUsuarioModifica|Estatus\nBODEGA 9 NUEVA|GUATEMALA|SALCAJA|09002|admin|I"));
        caso("read: a number or a customer without one", u,
             QStringLiteral("SELECT * FROM xopgetclientesdirecciones_05(999) UNION ALL SELECT * FROM xopgetclientesdirecciones_01('99999')"),
             columnas);
        caso("read: the principal one by either way", u,
             QStringLiteral("SELECT * FROM xopgetclientesdirecciones_05(1) EXCEPT SELECT * FROM xopgetclientesdirecciones_01('00001')"),
             columnas, QStringLiteral("SELECT count(*) FROM xopgetclientesdirecciones_05(1)"), QStringLiteral("1"));
    }
    void addresses() { correr(); }

    // An agency's warehouses and series: given and withdrawn under the same rules, each with its own words.
    void agencyWarehousesAndSeries_data()
    {
        casos();
        const QString bodegas = QStringLiteral("SELECT string_agg(idagencia || ':' || idbodega, ',' ORDER BY idagencia, idbodega) "
                                               "FROM ventasagencias_bodegas");
        const QString series = QStringLiteral("SELECT string_agg(idagencia || ':' || serie, ',' ORDER BY idagencia, serie) "
                                              "FROM ventasagencias_series");
        for (const char* f : {"03", "04", "05", "06"}) {
            caso(QByteArray("option ") + f + ": a missing agency, before the item", u,
                 QStringLiteral("SELECT * FROM xopsetventasagencias_%1(99, 'ZZ', 'admin')").arg(QLatin1String(f)),
                 error(QStringLiteral("LA AGENCIA NO EXISTE")));
        }
        struct Lista {
            const char* nombre;
            const char* dar;
            const char* quitar;
            QString que, consulta;
            const char* falta;       // no such item
            const char* dada;        // agency 1 has it, agency 2 gets it
            const char* ajena;       // agency 1 does not have it
            const char* quitada;     // withdrawn from agency `de`
            int de;
            QString antes, trasDar, trasQuitar;
        };
        const Lista listas[] = {
            {"warehouse", "05", "03", QStringLiteral("LA BODEGA"), bodegas, "99", "01", "02", "02", 2, QStringLiteral("1:01,2:02"),
             QStringLiteral("1:01,2:01,2:02"), QStringLiteral("1:01,2:01")},
            {"series", "06", "04", QStringLiteral("LA SERIE"), series, "ZZ", "FEL", "A", "TK", 1, QStringLiteral("1:FEL,1:TK,2:A"),
             QStringLiteral("1:FEL,1:TK,2:A,2:FEL"), QStringLiteral("1:FEL,2:A,2:FEL")},
        };
        for (const Lista& l : listas) {
            const QString dar = QStringLiteral("SELECT * FROM xopsetventasagencias_%1(%2, '%3')").arg(QLatin1String(l.dar));
            const QString quitar = QStringLiteral("SELECT * FROM xopsetventasagencias_%1(%2, '%3')").arg(QLatin1String(l.quitar));
            const QByteArray g = l.nombre;
            caso(nombre(g, "given: a missing one"), u, dar.arg(QStringLiteral("1"), QLatin1String(l.falta)), error(l.que + QStringLiteral(" NO EXISTE")));
            caso(nombre(g, "given: already"), u, dar.arg(QStringLiteral("1"), QLatin1String(l.dada)),
                 error(l.que + QStringLiteral(" YA ESTA ASIGNADA A ESTA AGENCIA")), l.consulta, l.antes);
            caso(nombre(g, "given"), u, dar.arg(QStringLiteral("2"), QLatin1String(l.dada)), error(QString()), l.consulta, l.trasDar);
            caso(nombre(g, "withdrawn: not given"), u, quitar.arg(QStringLiteral("1"), QLatin1String(l.ajena)),
                 error(l.que + QStringLiteral(" NO ESTA ASIGNADA A ESTA AGENCIA")));
            caso(nombre(g, "withdrawn"), u, quitar.arg(QString::number(l.de), QLatin1String(l.quitada)), error(QString()), l.consulta,
                 l.trasQuitar);
        }
    }
    void agencyWarehousesAndSeries() { correr(); }

    // Sellers: created and changed under the same right and checks; a new code is kept in capitals.
    void sellers_data()
    {
        casos();
        const QString crear = QStringLiteral("SELECT * FROM xopsetvendedores_a(%1, %2, %3, %4, %5, %6, %7, %8, %9)");
        const QString cambiar = QStringLiteral("SELECT * FROM xopsetvendedores_b(%1, %2, %3, %4, %5, %6, %7, %8, %9)");
        const QString vendedor = QStringLiteral(
            "SELECT concat_ws('/', idvendedor, nombre, email, telefonos, movil, telcasa, estado, idsegmentovta, idcanalvta, "
            "idusuariocrea, coalesce(idusuariomodifica, '-')) FROM vendedores WHERE idvendedor = 'V5'");
        const QString falla = QStringLiteral("ERROR|ERRDESC\n1|");
        for (const char* f : {"a", "b"}) {
            const QString& q = QLatin1String(f) == QLatin1String("a") ? crear : cambiar;
            const QByteArray g = QByteArray("seller ") + f;
            caso(nombre(g, "without a code"), u, q.arg("'  '", "''", "''", "''", "''", "''", "'X'", "0", "0"),
                 falla + QStringLiteral("INGRESE UN CODIGO VALIDO"));
            caso(nombre(g, "a code of six"), u, q.arg("'123456'", "'VENDEDOR SEIS'", "''", "''", "''", "''", "'A'", "0", "0"),
                 falla + QStringLiteral("INGRESE UN CODIGO VALIDO"));
            caso(nombre(g, "a name of six"), u, q.arg("'V5'", "' CORTOS '", "''", "''", "''", "''", "'X'", "0", "0"),
                 falla + QStringLiteral("INGRESE UN NOMBRE VALIDO"));
            caso(nombre(g, "a state other than A or I"), u, q.arg("'V5'", "'VENDEDOR CINCO'", "''", "''", "''", "''", "'X'", "0", "0"),
                 falla + QStringLiteral("EL ESTADO DEBE SER A O I"), vendedor, QString());
        }
        caso("seller a: created, the code in capitals", u,
             crear.arg("'v5'", "'vendedor cinco'", "'Cinco@X.test'", "'tel a'", "'movil'", "'casa'", "'I'", "NULL", "2"),
             QStringLiteral("ERROR|ERRDESC\n0|"), vendedor, QStringLiteral("V5/VENDEDOR CINCO/cinco@x.test/TEL A/MOVIL/CASA/I/0/2/admin/-"));
        caso("seller a: a code taken", u, crear.arg("'V5'", "'OTRO VENDEDOR'", "''", "''", "''", "''", "'A'", "0", "0"),
             falla + QStringLiteral("EL CODIGO DE VENDEDOR YA EXISTE"));
        caso("seller b: the code is not put in capitals", u,
             cambiar.arg("'v5'", "'OTRO VENDEDOR'", "''", "''", "''", "''", "'A'", "0", "0"),
             falla + QStringLiteral("EL VENDEDOR NO EXISTE"));
        caso("seller b: changed", u, cambiar.arg("'V5'", "'otro vendedor'", "'A@B.test'", "'1'", "'m'", "'c'", "'A'", "1", "NULL"),
             QStringLiteral("ERROR|ERRDESC\n0|"), vendedor, QStringLiteral("V5/OTRO VENDEDOR/a@b.test/1/M/C/A/1/0/admin/admin"));
    }
    void sellers() { correr(); }

    // A seller's commission rates, transport firms, internal customers and contacts: added and changed
    // under one set of rules each.
    void addedAndChanged_data()
    {
        casos();
        const QString tasa = QStringLiteral("SELECT * FROM xopsetvendedores_%1(%2, %3, '', %4, %5, %6, %7)");
        const QString tasas = QStringLiteral(
            "SELECT string_agg(concat_ws('/', desde, hasta, comision, coalesce(idcliente, '-'), idusuariocrea, "
            "coalesce(idusuariomodifica, '-')), ',' ORDER BY idtabla) FROM vendedores_comisiones WHERE idvendedor = '002'");
        for (const char* f : {"j", "k"}) {
            const QByteArray g = QByteArray("rate ") + f;
            caso(nombre(g, "a missing seller"), u, tasa.arg(QLatin1String(f), "NULL", "NULL", "'999'", "0", "0", "''"),
                 error(QStringLiteral("EL VENDEDOR NO EXISTE")));
            caso(nombre(g, "no rate"), u, tasa.arg(QLatin1String(f), "NULL", "NULL", "'002'", "0", "0", "''"),
                 error(QStringLiteral("La Comision debe ser Mayor a CERO")));
            caso(nombre(g, "the end before the start"), u, tasa.arg(QLatin1String(f), "'2025-02-01'", "'2025-01-31 23:59'", "'002'", "0", "2", "''"),
                 error(QStringLiteral("LA FECHA FINAL DEBE SER IGUAL O POSTERIOR A LA INICIAL")));
            caso(nombre(g, "a missing customer"), u, tasa.arg(QLatin1String(f), "'2025-02-01'", "'2025-02-01'", "'002'", "0", "2", "'99999'"),
                 error(QStringLiteral("EL CLIENTE NO EXISTE")), tasas, QString());
        }
        caso("rate: added on all customers", u, tasa.arg("j", "'2025-02-01 10:00'", "'2025-02-28 23:59'", "'002'", "77", "2.5", "''"),
             error(QString()), tasas, QStringLiteral("2025-02-01/2025-02-28/2.5000/-/admin/-"));
        caso("rate: a missing one is not changed", u, tasa.arg("k", "'2025-02-01'", "'2025-02-28'", "'002'", "9001", "3", "''"),
             error(QStringLiteral("EL RANGO DE COMISION NO EXISTE")));
        caso("rate: another seller's is not changed", u, tasa.arg("k", "'2025-02-01'", "'2025-02-28'", "'001'", "9001", "3", "''"),
             error(QStringLiteral("EL RANGO DE COMISION NO EXISTE")), tasas,
             QStringLiteral("2025-02-01/2025-02-28/2.5000/-/admin/-,2024-01-01/2024-01-31/1.0000/-/super1/-"),
             QStringLiteral("INSERT INTO vendedores_comisiones (idtabla, idvendedor, desde, hasta, comision, idusuariocrea) "
                            "OVERRIDING SYSTEM VALUE VALUES (9001, '002', '2024-01-01', '2024-01-31', 1, 'super1')"));
        caso("rate: changed onto a customer", u, tasa.arg("k", "'2025-03-01'", "'2025-03-31 23:59'", "'002'", "9001", "3", "'00004'"),
             error(QString()), tasas,
             QStringLiteral("2025-02-01/2025-02-28/2.5000/-/admin/-,2025-03-01/2025-03-31/3.0000/00004/super1/admin"));

        const QString firma = QStringLiteral("SELECT * FROM xopsettransportecliente_01(%1, %2, %3, %4, '')");
        const QString firmaCambio = QStringLiteral("SELECT * FROM xopsettransportecliente_02(%1, %2, %3, %4, %5, '')");
        const QString firmas = QStringLiteral(
            "SELECT string_agg(concat_ws('/', nombre, direccion, telefono, contacto, usuario, (fecha IS NOT NULL)::text), ',' "
            "ORDER BY idtran) FROM transporte_cliente WHERE idtran > 1");
        caso("transport new: without a name", u, firma.arg("'  '", "repeat('d', 101)", "''", "''"),
             error(QStringLiteral("EL NOMBRE ES OBLIGATORIO")));
        caso("transport new: a long telephone", u, firma.arg("'CARGA'", "''", "repeat('1', 51)", "''"),
             error(QStringLiteral("EL TELEFONO NO PUEDE TENER MAS DE 50 CARACTERES")));
        caso("transport new", u, firma.arg("'CARGA'", "'ZONA 12'", "'2200'", "'LUIS'"), error(QString()), firmas,
             QStringLiteral("FLETES DEL SUR/false,CARGA/ZONA 12/2200/LUIS/admin/true"));
        caso("transport change: a missing one, values first", u, firmaCambio.arg("99", "''", "''", "''", "''"),
             error(QStringLiteral("EL NOMBRE ES OBLIGATORIO")));
        caso("transport change: a missing one", u, firmaCambio.arg("99", "'X'", "''", "''", "repeat('c', 100)"),
             error(QStringLiteral("EL TRANSPORTE NO EXISTE")));
        caso("transport change: a long contact", u, firmaCambio.arg("2", "'X'", "''", "''", "repeat('c', 101)"),
             error(QStringLiteral("EL CONTACTO NO PUEDE TENER MAS DE 100 CARACTERES")));
        caso("transport change", u, firmaCambio.arg("2", "'FLETES'", "NULL", "'7'", "'ANA'"), error(QString()), firmas,
             QStringLiteral("FLETES/7/ANA/admin/true,CARGA/ZONA 12/2200/LUIS/admin/true"));

        const QString interno = QStringLiteral("SELECT * FROM xopsetclienteinterno_%1(%2, %3, %4, '', %5, %6)");
        const QString internos = QStringLiteral(
            "SELECT string_agg(concat_ws('/', idcliente, margen, estado, sololista, idusuariocrea, coalesce(idusuariomodifica, '-')), ',' "
            "ORDER BY idcliente) FROM clienteinterno");
        const QString bitacora = QStringLiteral(
            "SELECT string_agg(idcliente || ':' || idusuario || ':' || log, ',' ORDER BY idcliente, log) FROM clienteinterno_log "
            "WHERE idusuario = 'admin' AND log LIKE 'LOG %'");
        for (const char* f : {"01", "02"}) {
            const QByteArray g = QByteArray("internal ") + f;
            caso(nombre(g, "without a customer"), u, interno.arg(QLatin1String(f), "''", "200", "'Z'", "''", "5"),
                 error(QStringLiteral("DEBE SELECCIONAR UN CLIENTE")));
            caso(nombre(g, "a missing customer"), u, interno.arg(QLatin1String(f), "'99999'", "200", "'Z'", "''", "5"),
                 error(QStringLiteral("EL CLIENTE NO EXISTE")));
            caso(nombre(g, "a margin of a hundred"), u, interno.arg(QLatin1String(f), "'00001'", "100", "'Z'", "''", "5"),
                 error(QStringLiteral("EL MARGEN DEBE ESTAR ENTRE 0 Y 100")));
            caso(nombre(g, "a state other than A or I"), u, interno.arg(QLatin1String(f), "'00001'", "10", "'Z'", "''", "5"),
                 error(QStringLiteral("EL ESTADO DEBE SER A O I")));
            caso(nombre(g, "a list choice other than 0 or 1"), u, interno.arg(QLatin1String(f), "'00001'", "10", "'A'", "''", "5"),
                 error(QStringLiteral("LA SELECCION DE PRODUCTOS DEBE SER 0 O 1")), internos,
                 QStringLiteral("00004/10.0000/A/0/admin/-"));
        }
        caso("internal: added twice is refused", u, interno.arg("01", "'00004'", "5", "'A'", "'LOG OTRA VEZ'", "1"),
             error(QStringLiteral("EL CLIENTE YA ES CLIENTE INTERNO")), bitacora, QString());
        caso("internal: added, its sentence logged", u, interno.arg("01", "'00001'", "12.5", "'I'", "'LOG ALTA'", "1"),
             error(QString()), QStringLiteral("SELECT (") + internos + QStringLiteral(") || ' ' || (") + bitacora + QLatin1Char(')'),
             QStringLiteral("00001/12.5000/I/1/admin/-,00004/10.0000/A/0/admin/- 00001:admin:LOG ALTA"));
        caso("internal: changing one that is not", u, interno.arg("02", "'00002'", "5", "'A'", "'LOG NO'", "0"),
             error(QStringLiteral("EL CLIENTE NO ES CLIENTE INTERNO")));
        caso("internal: changed, an empty sentence not logged", u, interno.arg("02", "'00004'", "0", "'I'", "''", "1"),
             error(QString()), QStringLiteral("SELECT (") + internos + QStringLiteral(") || ' ' || (") + bitacora + QLatin1Char(')'),
             QStringLiteral("00001/12.5000/I/1/admin/-,00004/0.0000/I/1/admin/admin 00001:admin:LOG ALTA"));
        caso("internal: changed, its sentence logged", u, interno.arg("02", "'00004'", "1", "'A'", "'LOG CAMBIO'", "0"),
             error(QString()), bitacora, QStringLiteral("00001:admin:LOG ALTA,00004:admin:LOG CAMBIO"));

        const QString contacto = QStringLiteral("SELECT * FROM xopsetclientes_%1(%2, %3, %4, %5, %6, '')");
        const QString contactos = QStringLiteral(
            "SELECT string_agg(concat_ws('/', idcliente, nombre, puesto, mail, telefono, coalesce(idusuariocrea, '-'), "
            "coalesce(idusuariomodifica, '-')), ',' ORDER BY idcontacto) FROM clientes_contactos");
        // What a new contact (for customer 00002) and a change (of contact 1) share: the right, then the values.
        for (const char* f : {"02", "03"}) {
            const QString quien = QLatin1String(f) == QLatin1String("02") ? QStringLiteral("'00002'") : QStringLiteral("1");
            const QByteArray g = QByteArray("contact ") + f;
            caso(nombre(g, "without a name"), u, contacto.arg(QLatin1String(f), quien, "NULL", "''", "''", "''"),
                 error(QStringLiteral("EL NOMBRE DEL CONTACTO ES OBLIGATORIO")));
            caso(nombre(g, "a long telephone"), u, contacto.arg(QLatin1String(f), quien, "'LUIS'", "''", "''", "repeat('1', 21)"),
                 error(QStringLiteral("EL TELEFONO NO PUEDE TENER MAS DE 20 CARACTERES")));
            caso(nombre(g, "a long post"), u, contacto.arg(QLatin1String(f), quien, "'X'", "repeat('p', 151)", "''", "''"),
                 error(QStringLiteral("EL NOMBRE, EL PUESTO Y EL EMAIL NO PUEDEN TENER MAS DE 150 CARACTERES")));
        }
        caso("contact new: a missing customer, before the values", u, contacto.arg("02", "'99999'", "''", "''", "''", "''"),
             error(QStringLiteral("EL CLIENTE NO EXISTE")));
        caso("contact new", u, contacto.arg("02", "'00002'", "'LUIS'", "'CAJA'", "'l@x.test'", "'2200'"), error(QString()), contactos,
             QStringLiteral("00001/ANA PEREZ/COMPRAS/ana@estrella.test/2233-4456/-/-,00002/LUIS/CAJA/l@x.test/2200/admin/-"));
        caso("contact change: a missing one, values first", u, contacto.arg("03", "99", "''", "''", "''", "''"),
             error(QStringLiteral("EL NOMBRE DEL CONTACTO ES OBLIGATORIO")));
        caso("contact change: a missing one", u, contacto.arg("03", "99", "'X'", "''", "''", "''"),
             error(QStringLiteral("EL CONTACTO NO EXISTE")));
        caso("contact change", u, contacto.arg("03", "1", "'ANA P.'", "NULL", "'a@x.test'", "'1'"), error(QString()), contactos,
             QStringLiteral("00001/ANA P./a@x.test/1/-/admin,00002/LUIS/CAJA/l@x.test/2200/admin/-"));
    }
    void addedAndChanged() { correr(); }
};

QTEST_GUILESS_MAIN(tst_CatalogosServidor)
#include "tst_CatalogosServidor.moc"
