-- Writes where a stored address is: its codes, the names of its state and city, and its postal code.
CREATE OR REPLACE FUNCTION ubicar_direccion(p_iddireccion integer, p_idpais text, p_idestado text, p_idciudad text, p_cp text)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    v_pais text := upper(codigo_lugar(p_idpais));
    v_estado text := codigo_lugar(p_idestado);
    v_ciudad text := codigo_lugar(p_idciudad);
BEGIN
    -- In Guatemala the postal code is the city's code, whatever the box showed.
    UPDATE clientes_direcciones
       SET idpais = v_pais, idestado = v_estado, idciudad = v_ciudad,
           codigopostal = CASE WHEN v_pais = 'GT' THEN v_ciudad ELSE codigo_lugar(p_cp) END,
           departamento = (SELECT e.nombre FROM estados e WHERE e.idpais = v_pais AND e.idestado = v_estado),
           municipio = (SELECT c.nombre FROM ciudades c WHERE c.idpais = v_pais AND c.idestado = v_estado AND c.idciudad = v_ciudad)
     WHERE iddireccion = p_iddireccion;
END $$;
