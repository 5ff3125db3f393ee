-- Order lines: among the oils, one presentation is priced at 0 on the general list and another has
-- no cost, so the line dialog and the search show their refusals; the others keep their prices.
UPDATE listas_precios_det SET precio = 0, preciominimo = 0
 WHERE idlistaprecios = 0 AND idzona = 0
   AND idpresentacion = (SELECT min(p.idpresentacion) FROM presentaciones p JOIN articulos a USING (idarticulo)
                          WHERE a.descripcion LIKE 'ACEITE %' AND p.factor = 1);
UPDATE presentaciones SET costo = 0
 WHERE idpresentacion = (SELECT max(p.idpresentacion) FROM presentaciones p JOIN articulos a USING (idarticulo)
                          WHERE a.descripcion LIKE 'ACEITE %' AND p.factor = 1);
