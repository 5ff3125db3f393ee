/*
 * Takes a card payment with its authorization number and records it against the document's
 * balance. CargarSaldos is the centre: it reads the balance, proposes it as the amount to pay,
 * splits it into net and tax, lists the payments and closes the form when nothing is owed. It runs
 * on activation and after each attempt to record, accepted or refused. Aplicar checks the amount
 * against the balance last read, so that read has to come first.
 */
#include "invoicing/frmmov_cobrostc.h"

#include "base/globales.h"
#include "base/texto.h"
#include "invoicing/calculocobro.h"
#include "shell/conexion.h"
#include "ui/controles.h"
#include "ui/teclas.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using base::Decimal;
using namespace CobrosLogica;

frmMov_CobrosTC::frmMov_CobrosTC(const shell::ArgumentosVentana& a) : frmMov_CobrosBase(a, Forma::Tarjeta)
{
    setObjectName(QStringLiteral("frmMov_CobrosTC"));
    setWindowTitle(kTituloTarjeta);
    construir();
}

void frmMov_CobrosTC::construir()
{
    auto* aviso = ui::control<QLabel>(this, "lblAviso", kAvisoTarjeta);
    aviso->setWordWrap(true);
    aviso->setFrameShape(QFrame::StyledPanel);
    aviso->setMargin(6);
    aviso->setStyleSheet(QStringLiteral("QLabel { color: #8b0000; background: #fff8dc; }"));
    QFont fa = aviso->font();
    fa.setBold(true);
    aviso->setFont(fa);

    saldo_box_ = ui::control<QLineEdit>(this, "saldo");
    saldo_box_->setReadOnly(true);
    // The balance is for display only; without focus, Tab goes past it to the boxes that can be
    // filled in.
    saldo_box_->setFocusPolicy(Qt::NoFocus);
    saldo_box_->setAlignment(Qt::AlignRight);
    saldo_box_->setStyleSheet(QStringLiteral("QLineEdit { background: palette(window); }"));
    Valor_ = cobros::cajaMonto(this, "Valor");
    TCAutorizacion_ = ui::control<QLineEdit>(this, "TCAutorizacion");
    // At most 18 characters, and the number is handled as text throughout, so leading zeros are
    // not lost here.
    TCAutorizacion_->setMaxLength(18);
    ui::FiltrarSoloDigitos(TCAutorizacion_);
    lblBruto_ = cobros::etiquetaMonto(this, "lblBruto");
    lblNeto_ = cobros::etiquetaMonto(this, "lblNeto");
    lblImpuesto_ = cobros::etiquetaMonto(this, "lblImpuesto");
    auto* cAplicar = ui::control<QPushButton>(this, "cAplicar", QStringLiteral("Aplicar"));
    cAplicar->setAutoDefault(false);
    nuevaLista({QStringLiteral("IDTabla"), QStringLiteral("Tarjeta"), QStringLiteral("Cobro")}, 2);

    auto* g = new QGridLayout;
    g->setHorizontalSpacing(12);
    // The next free row of the grid, advanced by fila after each pair. The first three pairs take
    // rows 0 to 2, the separator takes row 3 and advances f itself, and the tax figures fall on
    // rows 4 to 6.
    int f = 0;
    auto fila = [&](const QString& caption, QWidget* w) {
        g->addWidget(new QLabel(caption, this), f, 0);
        g->addWidget(w, f++, 1);
    };
    fila(QStringLiteral("Saldo Actual:"), saldo_box_);
    fila(QStringLiteral("Monto a Cancelar:"), Valor_);
    fila(QStringLiteral("No. de Autorización:"), TCAutorizacion_);
    auto* linea = new QFrame(this);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    g->addWidget(linea, f++, 0, 1, 2);
    fila(QStringLiteral("Total con Impuesto:"), lblBruto_);
    fila(QStringLiteral("Monto Sin Impuestos:"), lblNeto_);
    fila(QStringLiteral("Impuestos:"), lblImpuesto_);
    g->setColumnStretch(0, 1);
    armarCuerpo(g, cAplicar, aviso);
    resize(460, 520);

    teclas();
    // Only the look of the amount changes when the box is left; Aplicar checks it against the
    // balance.
    connect(Valor_, &QLineEdit::editingFinished, this, [this] { Valor_->setText(cobros::monto(Funciones::ADecimal(Valor_->text()))); });
    connect(cAplicar, &QPushButton::clicked, this, &frmMov_CobrosTC::Aplicar);
}

void frmMov_CobrosTC::Activar()
{
    if (cerrando_) return;
    CargarSaldos();
}

void frmMov_CobrosTC::CargarSaldos()
{
    db::RecordSet rs;
    // When the balance cannot be read, the earlier figures and the list stay as they were and the
    // form does not close.
    if (!Funciones::Consultar(Saldo(forma_, doc_), rs) || rs.eof()) return;
    // The balance is what remains after earlier payments: VALOR 500.00 with COBRADO 120.50 gives
    // 379.50. The split below is made on that remainder and not on the whole document, so net and
    // tax shrink as payments are taken.
    saldo_ = (rs.field(QStringLiteral("VALOR")).toDecimal() - rs.field(QStringLiteral("COBRADO")).toDecimal()).redondeado(2);
    const calculocobro::Desglose d = calculocobro::desglose(saldo_, rs.field(QStringLiteral("Impuesto")).toDecimal());
    saldo_box_->setText(cobros::monto(saldo_));
    Valor_->setText(cobros::monto(saldo_));
    lblBruto_->setText(cobros::monto(saldo_));
    lblNeto_->setText(cobros::monto(d.neto));
    lblImpuesto_->setText(cobros::monto(d.impuesto));
    // The server keeps at most the card's last four digits; nothing here sends them.
    cargarLista([](const db::RecordSet& r) {
        // Same order as the three columns set up in construir.
        return QStringList{r.text(QStringLiteral("IDTABLA")), r.text(QStringLiteral("TCNumero")),
                           cobros::monto(r.field(QStringLiteral("Valor")).toDecimal())};
    });
    // A part payment leaves the form open with the rest proposed as the next amount, so several
    // cards can share one document; a zero or negative balance closes it.
    if (saldo_.signo() <= 0)
        cerrarLuego();
    else
        Valor_->setFocus();
}

void frmMov_CobrosTC::Aplicar()
{
    const Decimal valor = Funciones::ADecimal(Valor_->text());
    // The check comes before anything is sent, and a rejected entry leaves the boxes and the
    // balance untouched.
    if (const auto r = RevisarTarjeta(valor, saldo_, TCAutorizacion_->text())) {
        rechazar(*r);
        return;
    }
    if (!grabar(Tarjeta(doc_, caja(), valor, Sesion::gIdUsuario, TCAutorizacion_->text(), saldo_))) {
        // Refused: the balance is read again and the amount typed stays.
        const QString tecleado = Valor_->text();
        CargarSaldos();
        // CargarSaldos has just put the new balance in the box, so the typed amount is restored
        // after it, unless the form is already closing. The authorization number was not touched
        // and can be sent again.
        if (!cerrando_) Valor_->setText(tecleado);
        return;
    }
    // Cleared only after a recorded payment, so the next card starts without the previous
    // authorization.
    TCAutorizacion_->clear();
    CargarSaldos();
}
