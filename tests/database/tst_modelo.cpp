/*
 * Tries SQL statements against the tables as their owner and compares the server's answer with the
 * constraint expected to refuse each one. A data table supplies pairs of statement and expected
 * text. The helper puts the statement in an anonymous block that ends by raising 'aceptado', so
 * success and refusal both come back as an error message and nothing is stored. That lets each row
 * assume the same fixture data, whatever ran before it. The database is built once, before the
 * first case connects. The password cases write nothing: they ask the database to judge the stored
 * column.
 */
#include "db/connection.h"
#include "db/error.h"
#include "support/testdb.h"

#include <QtTest>

// What the tables themselves refuse, whatever procedure writes to them: tried as their owner, the
// only role that writes them. Each case runs inside a block that always rolls back, so the company
// stays as the fixture left it.
class tst_Modelo : public QObject {
    Q_OBJECT

    db::ConnectionInfo info;

    // The server's message for the statement, or "aceptado" when the tables took it.
    QString intentar(const QString& sentencia)
    {
        db::Connection c;
        c.open(testsupport::dueno());
        try {
            // The $caso$ quoting lets a statement carry single quotes without doubling them for
            // the block. The template adds the semicolon, so the last statement passed in must not
            // end with one. RAISE is reached only if everything before it succeeded. A constraint
            // deferred to commit would not show here, because the block never commits.
            c.execute(db::Statement::sql(QStringLiteral("DO $caso$ BEGIN %1; RAISE EXCEPTION 'aceptado'; END $caso$").arg(sentencia)));
        } catch (const db::Error& e) {
            return e.message();
        }
        // Reached only if the server reports no error at all. The text contains neither "aceptado"
        // nor a constraint name, so a case that lands here fails.
        return QStringLiteral("no error at all");
    }

private slots:
    void initTestCase() { info = testsupport::freshDatabase(); }

    void refusesBadRowsAndTakesGoodOnes_data()
    {
        // The second column is looked for inside the server's message, so it needs only the part
        // that tells one refusal from another.
        QTest::addColumn<QString>("sentencia");
        QTest::addColumn<QString>("espera");   // the constraint named in the refusal, or "aceptado"

        // Order number, quantity and price are left open. Each arg() fills the lowest numbered
        // placeholder still present, so the calls must follow that order: arg(99).arg(1).arg(15)
        // is order PA-99, quantity 1, price 15.
        const QString lineaPedido = QStringLiteral(
            "INSERT INTO pedidos_det (serie, numero, idpresentacion, idarticulo, idlote, idbodega, cantidad, precio_final,"
            " moneda_v, moneda_p, total, idusuario) VALUES ('PA', %1, 1001, 'A001', 1, '01', %2, %3, 'Q', 'Q', 15, 'ventas1')");
        // The accepted row comes first as the reference. The refused rows after it change one
        // value each, which ties the refusal to that value.
        QTest::newRow("order line") << lineaPedido.arg(1).arg(1).arg(15) << "aceptado";
        QTest::newRow("order line without its order") << lineaPedido.arg(99).arg(1).arg(15) << "pedidos_det_serie_numero_fkey";
        QTest::newRow("order line, negative quantity") << lineaPedido.arg(1).arg(-1).arg(15) << "pedidos_det_cantidad_check";
        // Together with the row for -1 this fixes the lower bound: a quantity has to be above
        // zero, not merely non-negative.
        QTest::newRow("order line, zero quantity") << lineaPedido.arg(1).arg(0).arg(15) << "pedidos_det_cantidad_check";
        QTest::newRow("order line, negative price") << lineaPedido.arg(1).arg(1).arg(-15) << "pedidos_det_precio_final_check";
        // Batch 1 exists, since the accepted order line uses it with presentation 1001. Here it is
        // paired with 2001, which only a key over batch and presentation together can refuse.
        QTest::newRow("stock of a batch of another presentation")
            << QStringLiteral("INSERT INTO existencias (idbodega, idpresentacion, idlote, existencia) VALUES ('02', 2001, 1, 5)")
            << "existencias_idlote_idpresentacion_fkey";

        // The order's series and number are inserted without quotes so that NULL can be passed as
        // well as 'PA'. The last placeholder fills two columns at once, estadofel and cae: "0,
        // NULL" is an invoice not certified.
        const QString factura = QStringLiteral(
            "INSERT INTO facturas_enc (serie, numero, idcliente, tnombre, tnit, idmoneda, idtipopago, idusuario, serie_p, numero_p,"
            " estadofel, cae) VALUES ('%1', %2, '00001', 'COMERCIAL LA ESTRELLA, S.A.', '1234567-8', 'Q', 2, 'factura1', %3, %4, %5)");
        QTest::newRow("invoice") << factura.arg(QStringLiteral("FEL")).arg(2).arg(QStringLiteral("'PA'")).arg(2).arg(QStringLiteral("0, NULL")) << "aceptado";
        QTest::newRow("invoice number taken twice") << factura.arg(QStringLiteral("FEL")).arg(1).arg(QStringLiteral("NULL")).arg(QStringLiteral("NULL")).arg(QStringLiteral("0, NULL"))
                                                    << "facturas_enc_pkey";
        // Uses series TK so that the invoice's own key is free. With FEL-1 the primary key would
        // also be broken and could be the constraint reported.
        QTest::newRow("order invoiced twice") << factura.arg(QStringLiteral("TK")).arg(1).arg(QStringLiteral("'PA'")).arg(3).arg(QStringLiteral("0, NULL"))
                                              << "facturas_un_pedido";
        QTest::newRow("invoice of an unknown series") << factura.arg(QStringLiteral("ZZ")).arg(1).arg(QStringLiteral("NULL")).arg(QStringLiteral("NULL")).arg(QStringLiteral("0, NULL"))
                                                      << "facturas_enc_serie_fkey";
        QTest::newRow("invoice of an unknown order") << factura.arg(QStringLiteral("FEL")).arg(2).arg(QStringLiteral("'PA'")).arg(77).arg(QStringLiteral("0, NULL"))
                                                     << "facturas_enc_serie_p_numero_p_fkey";
        QTest::newRow("certified without authorization") << factura.arg(QStringLiteral("FEL")).arg(2).arg(QStringLiteral("NULL")).arg(QStringLiteral("NULL")).arg(QStringLiteral("1, NULL"))
                                                         << "facturas_enc_check";
        // State 1 comes with an authorization here, which satisfies the check tried in the row
        // before. What remains to refuse it is the uniqueness of cae.
        QTest::newRow("authorization used twice") << factura.arg(QStringLiteral("FEL")).arg(2).arg(QStringLiteral("NULL")).arg(QStringLiteral("NULL"))
                                                          .arg(QStringLiteral("1, 'A1B2C3D4-0001-4E5F-8A9B-0C1D2E3F4A5B'"))
                                                  << "facturas_cae";

        // Lines go to an invoice not yet certified (FEL-1 is certified, and sealed).
        const QString sinCertificar = factura.arg(QStringLiteral("FEL")).arg(2).arg(QStringLiteral("NULL")).arg(QStringLiteral("NULL"))
                                          .arg(QStringLiteral("0, NULL")) + QStringLiteral("; ");
        // The series is fixed to FEL; invoice number, line number and quantity are open. The
        // amounts stay the same even when the quantity changes, so no row here tests their
        // arithmetic.
        const QString lineaFactura = QStringLiteral(
            "INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, idbodega, cantidad, precio,"
            " subtotal, total) VALUES ('FEL', %1, %2, 1001, 'A001', 'DETERGENTE', '01', %3, 15, 13.39, 15)");
        // The + binds tighter than <<, so header and line reach the column as one text. They run
        // in one block, and the line finds the FEL-2 inserted just before it.
        QTest::newRow("invoice line") << sinCertificar + lineaFactura.arg(2).arg(1).arg(1) << "aceptado";
        QTest::newRow("invoice line without its invoice") << lineaFactura.arg(9).arg(1).arg(1) << "facturas_det_serie_numero_fkey";
        QTest::newRow("invoice line, negative quantity") << sinCertificar + lineaFactura.arg(2).arg(1).arg(-2) << "facturas_det_cantidad_check";
        QTest::newRow("invoice line number twice") << sinCertificar + lineaFactura.arg(2).arg(1).arg(1) + QStringLiteral("; ")
                                                          + lineaFactura.arg(2).arg(1).arg(1)
                                                   << "facturas_det_serie_numero_linea_key";

        // The description is placed as an SQL expression, not as quoted text, so that a row can
        // pass repeat('X', 101) and let the server build the long value.
        const QString lineaNota = QStringLiteral("INSERT INTO ventasnotacreditodet1 (idncr, cantidad, descripcion, valor) VALUES (%1, 1, %2, %3)");
        const QString nota = QStringLiteral("INSERT INTO ventasnotacredito (idncr, serie_f, numero_f, idusuario) VALUES (50, 'FEL', 1, 'factura1'); ");
        QTest::newRow("note line") << nota + lineaNota.arg(50).arg(QStringLiteral("'DESCUENTO'")).arg(10) << "aceptado";
        QTest::newRow("note line without its note") << lineaNota.arg(51).arg(QStringLiteral("'DESCUENTO'")).arg(10) << "ventasnotacreditodet1_idncr_fkey";
        // Blanks alone do not count as a description. The same constraint also limits the length,
        // so both rows expect one name.
        QTest::newRow("note line without description") << nota + lineaNota.arg(50).arg(QStringLiteral("'   '")).arg(10) << "ventasnotacreditodet1_descripcion_check";
        QTest::newRow("note line description over 100") << nota + lineaNota.arg(50).arg(QStringLiteral("repeat('X', 101)")).arg(10)
                                                        << "ventasnotacreditodet1_descripcion_check";
        QTest::newRow("note line, negative value") << nota + lineaNota.arg(50).arg(QStringLiteral("'DESCUENTO'")).arg(-10) << "ventasnotacreditodet1_valor_check";
        QTest::newRow("note issued without a number")
            << QStringLiteral("INSERT INTO ventasnotacredito (cxc_transaccion, estado, idusuario) VALUES ('NCR', 'E', 'factura1')")
            << "ventasnotacredito_check";

        // An UPDATE that matches no row breaks nothing and would answer "aceptado". The refusals
        // from here on therefore also depend on the fixture holding the rows named in each WHERE.
        QTest::newRow("order in an unknown state") << QStringLiteral("UPDATE pedidos_enc SET estado = 'Z' WHERE serie = 'PA' AND numero = 1")
                                                   << "pedidos_enc_estado_check";
        // State 'F' is a known state, so the check on estado lets it pass. The refusal comes from
        // the rule that ties it to the invoice.
        QTest::newRow("order invoiced without its invoice") << QStringLiteral("UPDATE pedidos_enc SET estado = 'F' WHERE serie = 'PA' AND numero = 1")
                                                            << "pedidos_enc_check";
        QTest::newRow("order tax over 100 percent") << QStringLiteral("UPDATE pedidos_enc SET pimpuesto = 100.01 WHERE serie = 'PA' AND numero = 1")
                                                    << "pedidos_enc_pimpuesto_check";
        QTest::newRow("order of an unknown customer") << QStringLiteral("UPDATE pedidos_enc SET idcliente = 'NADIE' WHERE serie = 'PA' AND numero = 1")
                                                      << "pedidos_enc_idcliente_fkey";
        QTest::newRow("order number zero") << QStringLiteral("UPDATE pedidos_enc SET numero = 0 WHERE serie = 'PA' AND numero = 1")
                                           << "pedidos_enc_numero_check";

        // Stock -1 with reservation 0 breaks two rules at once: stock below zero, and reservation
        // above stock. Either may be reported, so only the common start of the names is expected.
        // The words before it match a server that answers in English.
        QTest::newRow("stock below zero") << QStringLiteral("UPDATE existencias SET existencia = -1, reserva = 0 WHERE idpresentacion = 1001 AND idlote = 2 AND idbodega = '01'")
                                          << "check constraint \"existencias_";
        // The new value is computed from the stored one, so the row works for whatever stock the
        // fixture holds.
        QTest::newRow("reservation above stock") << QStringLiteral("UPDATE existencias SET reserva = existencia + 1 WHERE idpresentacion = 1001 AND idlote = 1 AND idbodega = '01'")
                                                 << "existencias_check";
        // Thirteen characters, one of them a letter, so the length cannot be the reason for the
        // refusal.
        QTest::newRow("EAN with letters") << QStringLiteral("UPDATE presentaciones SET ean = '74012345A0015' WHERE idpresentacion = 1001") << "presentaciones_ean_check";
        // Well formed, so it passes the check on the format and reaches the unique key, where
        // another presentation already holds it.
        QTest::newRow("EAN of another presentation") << QStringLiteral("UPDATE presentaciones SET ean = '7401234500022' WHERE idpresentacion = 1001")
                                                     << "presentaciones_ean_key";
        QTest::newRow("negative cost") << QStringLiteral("UPDATE presentaciones SET costo = -0.01 WHERE idpresentacion = 1001") << "presentaciones_costo_check";

        // An empty text is not NULL in PostgreSQL, so a NOT NULL column would take it; the check
        // is what refuses it.
        QTest::newRow("customer without NIT") << QStringLiteral("UPDATE clientes SET nit = '' WHERE idcliente = '00001'") << "clientes_nit_check";
        QTest::newRow("customer credit limit below zero") << QStringLiteral("UPDATE clientes SET limite = -1 WHERE idcliente = '00001'") << "clientes_limite_check";
        QTest::newRow("customer blocked flag unknown") << QStringLiteral("UPDATE clientes SET autoriza = 3 WHERE idcliente = '00001'") << "clientes_autoriza_check";
        QTest::newRow("customer payment day 7") << QStringLiteral("UPDATE clientes SET dia_pago = '17' WHERE idcliente = '00001'") << "clientes_dia_pago_check";
        QTest::newRow("customer of an unknown seller") << QStringLiteral("UPDATE clientes SET idvendedor = 'X9' WHERE idcliente = '00001'") << "clientes_idvendedor_fkey";
        // The doubled quote is one apostrophe inside the SQL text. The stored name would be
        // D'ANGELO, and no constraint objects to it.
        QTest::newRow("customer name with a quote") << QStringLiteral("UPDATE clientes SET nombre = 'D''ANGELO' WHERE idcliente = '00001'") << "aceptado";

        QTest::newRow("series in small letters") << QStringLiteral("UPDATE series_facturas SET serie = 'fel' WHERE serie = 'A'") << "series_facturas_serie_check";
        QTest::newRow("counter series printing a check list") << QStringLiteral("UPDATE series_facturas SET checklist = 'S' WHERE serie = 'TK'")
                                                               << "series_facturas_check";
        // Four characters are refused and the next row accepts five, which places the limit
        // exactly between them.
        QTest::newRow("series description of 4 characters") << QStringLiteral("UPDATE series_facturas SET descripcion = 'ABCD' WHERE serie = 'A'")
                                                             << "series_facturas_descripcion_check";
        QTest::newRow("series description of exactly 5") << QStringLiteral("UPDATE series_facturas SET descripcion = 'ABCDE' WHERE serie = 'A'") << "aceptado";
        QTest::newRow("series correlative zero") << QStringLiteral("UPDATE series_facturas SET correlativo = 0 WHERE serie = 'A'") << "series_facturas_correlativo_check";
        QTest::newRow("order series without lines") << QStringLiteral("UPDATE series_pedidos SET lineas = 0 WHERE serie = 'PA'") << "series_pedidos_lineas_check";
        // The foreign key that refuses an invoice of an unknown series also refuses removing a
        // series that invoices refer to, so both rows expect the same name.
        QTest::newRow("series in use removed") << QStringLiteral("DELETE FROM series_facturas WHERE serie = 'FEL'") << "facturas_enc_serie_fkey";

        QTest::newRow("online list for every customer") << QStringLiteral("UPDATE listas_precios SET online = 1, todos = 'S' WHERE idlistaprecios = 1")
                                                        << "listas_precios_check";
        // The region is left out, yet the row collides with the stored one. By default PostgreSQL
        // treats two NULLs in a unique key as different, so the key relies on an omitted region
        // comparing equal.
        QTest::newRow("price twice in one list and region")
            << QStringLiteral("INSERT INTO listas_precios_det (idlistaprecios, idpresentacion, precio) VALUES (0, 1001, 14)")
            << "listas_precios_det_idlistaprecios_idpresentacion_idzona_key";
        QTest::newRow("customer bound twice to a list") << QStringLiteral("INSERT INTO listas_precios_clientes (idlistaprecios, idcliente) VALUES (1, '00004')")
                                                        << "listas_precios_clientes_idlistaprecios_idcliente_key";

        // The amount placeholder appears twice and arg() replaces both, so paid amount and total
        // stay equal. The card number is an SQL expression, which lets the zero payment pass NULL.
        const QString cobro = QStringLiteral("INSERT INTO cobros (serie, numero, idtipopago, idmoneda, pago, total, tcnumero, idusuario)"
                                             " VALUES ('PA', 2, 6, 'Q', %1, %1, %2, 'caja1')");
        QTest::newRow("card payment keeps its last digits") << cobro.arg(200).arg(QStringLiteral("'4242'")) << "aceptado";
        QTest::newRow("card payment with the whole number") << cobro.arg(200).arg(QStringLiteral("'4242424242424242'")) << "cobros_tcnumero_check";
        QTest::newRow("payment of nothing") << cobro.arg(0).arg(QStringLiteral("NULL")) << "cobros_pago_check";
        QTest::newRow("payment type of two digits") << QStringLiteral("INSERT INTO tipo_pago (idtipopago, descripcion) VALUES (10, 'OTRO')") << "tipo_pago_idtipopago_check";

        // The password is hashed as usual, so the capital letter in the user name is the only
        // thing tried.
        QTest::newRow("user name in capitals") << QStringLiteral("INSERT INTO usuarios (idusuario, nombre, clave) VALUES ('Ventas9', 'X', hash_clave('x'))")
                                               << "usuarios_idusuario_check";
        QTest::newRow("supervisor of himself") << QStringLiteral("INSERT INTO supervisores_vendedores (idsupervisor, idvendedor) VALUES ('900', '900')")
                                               << "supervisores_vendedores_check";
    }

    void refusesBadRowsAndTakesGoodOnes()
    {
        QFETCH(QString, sentencia);
        QFETCH(QString, espera);
        const QString respuesta = intentar(sentencia);
        // A contained text is enough, because the server puts the constraint name inside a
        // sentence. The whole answer is printed on failure and shows which other rule spoke first.
        QVERIFY2(respuesta.contains(espera), qPrintable(respuesta));
    }

    // An order removed takes its lines with it; an invoice never loses its lines that way.
    void removingAHeader()
    {
        // If any line survived, the block would raise 'lines left' before the final RAISE and the
        // comparison would fail. END IF has no semicolon because the template supplies it.
        QCOMPARE(intentar(QStringLiteral("DELETE FROM pedidos_enc WHERE serie = 'PA' AND numero = 2; "
                                         "IF EXISTS (SELECT 1 FROM pedidos_det WHERE serie = 'PA' AND numero = 2) THEN RAISE EXCEPTION 'lines left'; END IF")),
                 QStringLiteral("aceptado"));
        // Builds its own invoice, A-5, with one line, since FEL-1 is certified and sealed. Had the
        // delete taken the line along, the answer would be "aceptado".
        QVERIFY(intentar(QStringLiteral("INSERT INTO facturas_enc (serie, numero, idcliente, tnombre, tnit, idmoneda, idtipopago, idusuario)"
                                        " VALUES ('A', 5, '00001', 'X', 'C/F', 'Q', 1, 'factura1'); "
                                        "INSERT INTO facturas_det (serie, numero, linea, idpresentacion, idarticulo, descripcion, idbodega,"
                                        " cantidad, precio, subtotal, total) VALUES ('A', 5, 1, 1001, 'A001', 'X', '01', 1, 15, 13.39, 15); "
                                        "DELETE FROM facturas_enc WHERE serie = 'A' AND numero = 5"))
                    .contains(QStringLiteral("facturas_det_serie_numero_fkey")));
    }

    void passwordsAreStoredHashed_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("clave");
        QTest::newRow("admin") << "admin" << "admin";
        QTest::newRow("seller, own password") << "ventas1" << "clave1";
        QTest::newRow("second seller") << "ventas2" << "ventas2";
        QTest::newRow("invoicing clerk") << "factura1" << "factura1";
        QTest::newRow("cashier") << "caja1" << "caja1";
        QTest::newRow("supervisor") << "super1" << "super1";
    }

    void passwordsAreStoredHashed()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, clave);
        // Three answers in one text: the right password is accepted, the column does not hold the
        // password itself, and the password with an x added is refused. In '%1x' the placeholder
        // is %1 and the x is literal.
        const QString consulta = QStringLiteral("SELECT clave_valida(clave, '%1')::text || '|' || (clave = '%1')::text || '|' || "
                                                "clave_valida(clave, '%1x')::text FROM usuarios WHERE idusuario = '%2'");
        QCOMPARE(testsupport::sql(consulta.arg(clave, usuario)), QStringLiteral("true|false|false"));
    }
};

// Runs under a core application, with no display needed. The moc include after it is required
// because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(tst_Modelo)
#include "tst_modelo.moc"
