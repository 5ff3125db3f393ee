/*
 * Checks the three decisions around a password change as plain functions: Revisar examines the
 * typed values, Sentencia builds the statement to send, and Resultado turns the server's answer
 * into a notice or nothing. No window or database is involved. In both data tables an empty aviso
 * means that no notice is expected.
 */
#include "shell/frmsys_password_logica.h"

#include <QtTest>

using namespace frmSys_PasswordLogica;

// What the password window decides, without the window.
class tst_frmSys_PasswordLogica : public QObject {
    Q_OBJECT

private slots:
    void checksBeforeSending_data()
    {
        QTest::addColumn<QString>("anterior");
        QTest::addColumn<QString>("nueva");
        QTest::addColumn<QString>("repetida");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<bool>("cajaError");
        QTest::newRow("same as the current") << "clave1" << "clave1" << "clave1" << "La clave no puede ser la misma que la actual" << true;
        // Both sides are trimmed before comparing, so " clave1" and "clave1  " count as the same
        // password.
        QTest::newRow("same but for blanks") << " clave1" << "clave1  " << "clave1" << "La clave no puede ser la misma que la actual" << true;
        QTest::newRow("repetition differs") << "clave1" << "nueva1" << "nueva2" << "LA NUEVA CLAVE NO CONCUERDA" << false;
        // With no notice there is no cajaError to compare, so the true in this row and the next is
        // only a filler.
        QTest::newRow("repetition differs only by blanks") << "clave1" << "nueva1" << " nueva1 " << "" << true;
        // Two empty entries match each other and differ from clave1, so Revisar lets them through.
        QTest::newRow("both new ones empty") << "clave1" << "" << "" << "" << true;
    }

    void checksBeforeSending()
    {
        QFETCH(QString, anterior);
        QFETCH(QString, nueva);
        QFETCH(QString, repetida);
        QFETCH(QString, aviso);
        const auto a = Revisar(anterior, nueva, repetida);
        QCOMPARE(a.has_value(), !aviso.isEmpty());
        // The optional is read only when it holds a notice, since the rows without one leave
        // nothing to dereference.
        if (a) {
            QCOMPARE(a->texto, aviso);
            QTEST(a->cajaError, "cajaError");
        }
    }

    void sendsTheCurrentAsTypedAndTheNewTrimmed()
    {
        const db::Statement s = Sentencia(QStringLiteral("admin"), QStringLiteral(" vieja "), QStringLiteral("  nueva1 "));
        // The current password keeps its blanks as ' vieja ', while "  nueva1 " is sent as
        // 'nueva1'.
        QCOMPARE(s.display(), QStringLiteral("EXEC xopSetUsuarios @Opcion='02', @IDUSUARIO='admin', @CLAVE=' vieja ', @NUEVA='nueva1'"));
    }

    void readsTheAnswerInItsOwnSense_data()
    {
        QTest::addColumn<bool>("presente");
        QTest::addColumn<qlonglong>("codigo");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("changed") << true << 1LL << "" << "";
        // Only zero means failure here; even -5 counts as a successful change.
        QTest::newRow("any other number is changed") << true << -5LL << "" << "";
        QTest::newRow("wrong current password") << true << 0LL << "" << "CLAVE ACTUAL INVALIDA";
        // On a zero code the server's description takes precedence; the fixed text is used only
        // when the description is empty.
        QTest::newRow("the server's reason") << true << 0LL << "LA NUEVA CLAVE NO PUEDE ESTAR VACIA" << "LA NUEVA CLAVE NO PUEDE ESTAR VACIA";
        QTest::newRow("no answer is no change") << false << 0LL << "" << "CLAVE ACTUAL INVALIDA";
    }

    void readsTheAnswerInItsOwnSense()
    {
        QFETCH(bool, presente);
        QFETCH(qlonglong, codigo);
        QFETCH(QString, descripcion);
        QFETCH(QString, aviso);
        db::Respuesta r;
        r.presente = presente;
        r.numero = true;
        r.codigo = codigo;
        r.texto = QString::number(codigo);
        r.descripcion = descripcion;
        const auto a = Resultado(r);
        QCOMPARE(a.has_value(), !aviso.isEmpty());
        if (a) QCOMPARE(a->texto, aviso);
    }
};

// The functions under test need no application object, so none is created.
QTEST_APPLESS_MAIN(tst_frmSys_PasswordLogica)
#include "tst_frmSys_PasswordLogica.moc"
