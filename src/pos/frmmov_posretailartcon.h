#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class frmMov_POSRetail;
namespace ui {
class Grilla;
}

// "Consulta de Articulos": the retail counter's article search. Opened by the counter (its opener,
// `origen`) with the counter disabled; a stock row's Enter opens the line entry, which writes the
// line into the counter's sale and brings the focus back here for the next article.
class frmMov_POSRetailArtCon : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmMov_POSRetailArtCon(const shell::ArgumentosVentana& argumentos = {});

    // 'Enter' ("08") or 'F5' ("09", only articles with stock).
    void BuscarArticulos(const QString& opcion);
    void CargarExistencias();
    void VerImagenes();
    void VerUsos();
    void RegistrarVentaPerdida();
    void VerReservas();
    void VerExistenciaTiendas();
    void AbrirLinea();

protected:
    void alReactivar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Column `col` of the current article row; empty when there is none.
    QString articulo(int col) const;
    bool hayArticulo() const;
    void abrir(const QString& ventana, const QVariantMap& valores, const QString& tag, const QString& caption, bool deshabilitar);

    QPointer<frmMov_POSRetail> mostrador_;
    QLineEdit* Consulta_ = nullptr;
    ui::Grilla* vsArticulos_ = nullptr;
    ui::Grilla* vsData_ = nullptr;
    QLabel* lDisponible_ = nullptr;
};
