#pragma once
#include "catalog/frmcat_articulosfotos_logica.h"
#include "ui/ventana.h"

#include <QByteArray>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

// "Imagenes/Fotografias de la presentacion": the shown photos of one presentation, one at a time; adds
// and withdraws them (right "X07") and saves the shown one to a file. The opener stays enabled.
class frmCat_ArticulosFotos : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString idPresentacion;   // as the opener's grid shows it
        QString idArticulo, articulo, presentacion;
    };
    static frmCat_ArticulosFotos* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ArticulosFotos(const Apertura& apertura);

    // The file dialogs; tests put their own. They answer nothing when cancelled.
    using DialogoAbrir = std::function<std::optional<QString>(const QString& titulo, const QString& filtro)>;
    using DialogoGuardar = std::function<std::optional<QString>(const QString& titulo, const QString& filtro, const QString& nombre)>;
    static void FijarDialogos(DialogoAbrir abrir, DialogoGuardar guardar);

    void Leer();
    void Nuevo();
    void Eliminar();
    void Anterior();
    void Siguiente();
    void GuardarImagen();
    int cuantas() const { return int(imagenes_.size()); }
    int actual() const { return actual_; }
    qint64 idTablaActual() const { return actual_ >= 0 ? imagenes_[size_t(actual_)].idTabla : 0; }

protected:
    void alAbrir() override { Leer(); }
    void alReactivar() override { Leer(); }
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    using Imagen = frmCat_ArticulosFotosLogica::Imagen;
    void mostrar();
    qint64 idPresentacion() const;

    QString clave_;

    QLabel* Presentacion_;
    QLabel* Image1_;
    QPushButton* cNuevo_;
    QPushButton* cEliminar_;
    QPushButton* cAnterior_;
    QPushButton* cSiguiente_;
    std::vector<Imagen> imagenes_;
    int actual_ = -1;
};
