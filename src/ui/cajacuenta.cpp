#include "ui/cajacuenta.h"

#include "ui/teclas.h"

namespace ui {

QString mascaraCuenta(const QString& formato)
{
    if (formato.isEmpty()) return {};
    // Characters the input mask reads as commands are escaped, so the account's own letters stay literal.
    static const QString reservados = QStringLiteral("AaNnXx90DdHhBb><!\\[]{};#");
    QString m;
    for (const QChar c : formato) {
        // An optional digit: a box half typed still ends its editing like any other box.
        if (c == QLatin1Char('#')) {
            m += QLatin1Char('0');
        } else {
            if (reservados.contains(c)) m += QLatin1Char('\\');
            m += c;
        }
    }
    return m + QStringLiteral(";_");
}

CajaCuenta::CajaCuenta(QWidget* padre) : QLineEdit(padre)
{
    SeleccionarAlEntrar(this);
}

void CajaCuenta::setFormato(const QString& formato)
{
    formato_ = formato;
    setInputMask(mascaraCuenta(formato));
    clear();
}

QString CajaCuenta::valor() const
{
    QString t = text();
    if (formato_.isEmpty()) return t;
    while (!t.isEmpty() && !t.back().isDigit()) t.chop(1);
    return t;
}

void CajaCuenta::setValor(const QString& v)
{
    if (formato_.isEmpty()) {
        setText(v);
        return;
    }
    // Only the digits are placed: an account stored with other separators still fills the mask.
    QString digitos;
    for (const QChar c : v)
        if (c.isDigit()) digitos += c;
    setText(QString());
    QString t;
    qsizetype i = 0;
    for (const QChar c : formato_) {
        if (i >= digitos.size()) break;
        t += c == QLatin1Char('#') ? digitos.at(i++) : c;
    }
    setText(t);
}

bool CajaCuenta::completa() const
{
    if (formato_.isEmpty()) return true;
    const QString shown = displayText();
    for (qsizetype i = 0; i < formato_.size() && i < shown.size(); ++i)
        if (formato_.at(i) == QLatin1Char('#') && !shown.at(i).isDigit()) return false;
    return shown.size() >= formato_.size();
}

}  // namespace ui
