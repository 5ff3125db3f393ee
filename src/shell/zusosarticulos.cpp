/*
 * Shows the uses of one article presentation in a list, with the full text of the chosen use in a
 * box beside it. The window's tag carries the presentation id from the constructor to activar(),
 * which queries with it and fills the list. Mostrar() builds the window and shows it without an
 * opener; the load runs inside that showing. From then on, each change of the current row reaches
 * mostrarDetalle(), which copies the row's second column into the box.
 */
#include "shell/zusosarticulos.h"

#include "base/texto.h"
#include "shell/conexion.h"
#include "shell/consultas_comun.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>

zUsosArticulos::zUsosArticulos(const QString& articulo, const QString& presentacion, const QString& idPresentacion)
{
    setObjectName(QStringLiteral("zUsosArticulos"));
    setWindowTitle(QStringLiteral("Usos de Articulo"));
    ui::setTag(this, idPresentacion);

    articulo_ = new QLabel(articulo, this);
    articulo_->setObjectName(QStringLiteral("Articulo"));
    presentacion_ = new QLabel(presentacion, this);
    presentacion_->setObjectName(QStringLiteral("Presentacion"));
    lvData_ = new QTreeWidget(this);
    lvData_->setObjectName(QStringLiteral("lvData"));
    lvData_->setRootIsDecorated(false);
    lvData_->setColumnCount(2);
    lvData_->setHeaderLabels({QStringLiteral("Usos"), QStringLiteral("Detalle")});
    lvData_->setColumnWidth(0, 220);
    detalle_ = new QPlainTextEdit(this);
    detalle_->setObjectName(QStringLiteral("Detalle"));
    detalle_->setReadOnly(true);

    auto* lay = new QGridLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Articulo:"), this), 0, 0);
    lay->addWidget(articulo_, 0, 1);
    lay->addWidget(new QLabel(QStringLiteral("Presentación:"), this), 1, 0);
    lay->addWidget(presentacion_, 1, 1);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addWidget(lvData_, 1);
    cuerpo->addWidget(detalle_, 1);
    lay->addLayout(cuerpo, 2, 0, 1, 2);
    lay->setColumnStretch(1, 1);
    resize(680, 400);

    connect(lvData_, &QTreeWidget::currentItemChanged, this, [this] { mostrarDetalle(); });
    consultas::Teclas::instalar(this, [this](QKeyEvent* k) {
        if (k->key() != Qt::Key_Escape) return false;
        close();
        return true;
    });
    // The list holds the focus after Mostrar(), so it gets its own Escape handler besides the
    // window's.
    consultas::Teclas::instalar(lvData_, [this](QKeyEvent* k) {
        if (k->key() != Qt::Key_Escape) return false;
        close();
        return true;
    });
}

// The window deletes itself when it closes, so the returned pointer is good only until then.
zUsosArticulos* zUsosArticulos::Mostrar(const QString& articulo, const QString& presentacion, const QString& idPresentacion)
{
    auto* w = new zUsosArticulos(articulo, presentacion, idPresentacion);
    w->mostrar(nullptr);
    w->lvData_->setFocus();
    return w;
}

void zUsosArticulos::activar()
{
    // Loading can happen again when the user returns, so old rows and text go first; otherwise the
    // uses would be listed twice. A failed query then leaves both empty.
    lvData_->clear();
    detalle_->clear();
    db::RecordSet rs;
    const auto s = db::Statement::opcion(QStringLiteral("xopGetArticulosUsos"), QStringLiteral("05"))
                       .decimal(QStringLiteral("IdPresentacion"), Funciones::ANumero(ui::tag(this)));
    if (!Funciones::Consultar(s, rs)) return;
    for (; !rs.eof(); rs.next()) {
        auto* item = new QTreeWidgetItem(lvData_);
        item->setText(0, rs.text(QStringLiteral("UsoArticulo")));
        item->setText(1, rs.text(QStringLiteral("Detalle")));
    }
    if (lvData_->topLevelItemCount() > 0) lvData_->setCurrentItem(lvData_->topLevelItem(0));
    // Called directly as well, so the box matches the list even when no row came back: with no
    // current item it is set to an empty text.
    mostrarDetalle();
}

void zUsosArticulos::mostrarDetalle()
{
    QTreeWidgetItem* item = lvData_->currentItem();
    detalle_->setPlainText(item ? item->text(1) : QString());
}
