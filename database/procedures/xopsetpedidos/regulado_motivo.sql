-- Why a line of p_cantidad of a presentation may not be sold to a customer under its article's
-- regulated rule, or NULL when it may: the customer's orders not cancelled within the rule's days
-- (this one included) plus the line may not pass the rule's maximum in base units. A customer listed
-- as an exception, a sale without a customer and an article without a rule pass.
CREATE OR REPLACE FUNCTION regulado_motivo(p_idcliente text, p_idpresentacion integer, p_cantidad numeric)
RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_r regulados;
    v_factor numeric;
    v_vendido numeric;
BEGIN
    IF p_idcliente IS NULL THEN
        RETURN NULL;
    END IF;
    SELECT r.* INTO v_r FROM regulados r JOIN presentaciones p ON p.idarticulo = r.idarticulo
     WHERE p.idpresentacion = p_idpresentacion;
    IF v_r.idregulado IS NULL
       OR EXISTS (SELECT 1 FROM regulados_excepciones x WHERE x.idregulado = v_r.idregulado AND x.idcliente = p_idcliente) THEN
        RETURN NULL;
    END IF;
    SELECT p.factor INTO v_factor FROM presentaciones p WHERE p.idpresentacion = p_idpresentacion;
    SELECT coalesce(sum(d.cantidad * p.factor), 0) INTO v_vendido
      FROM pedidos_enc e
      JOIN pedidos_det d ON d.serie = e.serie AND d.numero = e.numero
      JOIN presentaciones p ON p.idpresentacion = d.idpresentacion
     WHERE e.idcliente = p_idcliente AND e.estado <> 'X' AND e.fecha >= localtimestamp - make_interval(days => v_r.dias)
       AND p.idarticulo = v_r.idarticulo;
    IF v_vendido + p_cantidad * v_factor > v_r.maximo THEN
        RETURN 'PRODUCTO REGULADO: EL CLIENTE PUEDE COMPRAR HASTA ' || to_char(v_r.maximo, 'FM999,999,990.00')
               || ' CADA ' || v_r.dias || ' DIAS; YA LLEVA ' || to_char(v_vendido, 'FM999,999,990.00');
    END IF;
    RETURN NULL;
END $$;
